// Generated from schema/ (subsystems 34 to 38) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

#include "Db/Tbl/archContentIndexingApp"
#include "Db/Tbl/archContentIndexingRules"
#include "Db/Tbl/archContentIndexingAF"
#include "Db/Tbl/archContentIndexingRestart"
#include "Db/Tbl/archContentIndexingSecondary"
#include "Db/Tbl/MMTmpCIAFilesToPruneFromCIAgedTbl"
#include "Db/Tbl/archContentIndexingAged"
#include "Db/Tbl/archContentIndexingAgedPruningLogs"
#include "Db/Tbl/archFLAIndexingAF"
#include "Db/Tbl/archFLAIndexingRestart"
#include "Db/Tbl/archFLAIndexingInfo"
#include "Db/Tbl/ArchFLAIndexingRunning"
#include "Db/Tbl/archFLAIndexingAged"
#include "Db/Tbl/MMTmpAFilesToPruneFromFlaAgedTbl"
#include "Db/Tbl/DM2DocCategory"
#include "Db/Tbl/DM2Container"
#include "Db/Tbl/DM2DocTags"
#include "Db/Tbl/DM2DocTagsValues"
#include "Db/Tbl/DM2DocStates"
#include "Db/Tbl/DM2CompliancePolicy"
#include "Db/Tbl/DM2CompliancePolicyAudit"
#include "Db/Tbl/DM2RecordCenter"
#include "Db/Tbl/DM2RecordCenterConnector"
#include "Db/Tbl/DM2CaseInfo"
#include "Db/Tbl/CMDefinition"
#include "Db/Tbl/CMCustodian"
#include "Db/Tbl/CMDefinitionHistory"
#include "Db/Tbl/APP_EntityTokens"
#include "Db/Tbl/App_FileTypeAndExtensions"
#include "Db/Tbl/App_CustomProperty"
#include "Db/Tbl/App_CustomPropertyGroup"
#include "Db/Tbl/App_CustomPropertyGroupAssoc"
#include "Db/Tbl/App_RMRecord"
#include "Db/Tbl/App_RMFolder"
#include "Db/Tbl/App_RMRecordProperty"
#include "Db/Tbl/DM2Cloud"
#include "Db/Tbl/DM2CloudRoleMaster"
#include "Db/Tbl/DM2CloudCoreRole"
#include "Db/Tbl/DM2SearchEngineCloudMapping"
#include "Db/Tbl/DM2SearchServerCoreInfo"
#include "Db/Tbl/DM2SearchServerHealthInfo"
#include "Db/Tbl/SEIndexServerNodeStats"
#include "Db/Tbl/SEIndexServerNodeStatsProp"
#include "Db/Tbl/SEDataSource"
#include "Db/Tbl/SEDataSourceProperty"
#include "Db/Tbl/SEDataSourceSchedule"
#include "Db/Tbl/SEDataSourceType"
#include "Db/Tbl/SEDataSourceTypePropertyMap"
#include "Db/Tbl/SEDataSourceRoute"
#include "Db/Tbl/SEConnectionProperty"
#include "Db/Tbl/SECollectionInfo"
#include "Db/Tbl/SEProperty"
#include "Db/Tbl/SESearchView"
#include "Db/Tbl/DCSolrConfigInfo"
#include "Db/Tbl/SearchMonikerInfo"
#include "Db/Tbl/SETemplate"
#include "Db/Tbl/WARegisteredSite"
#include "Db/Tbl/WAUrls"
#include "Db/Tbl/WARegisteredSitePermission"
#include "Db/Tbl/APP_Reports"
#include "Db/Tbl/APP_ReportsHistory"
#include "Db/Tbl/APP_ReportViews"
#include "Db/Tbl/APP_Translations"
#include "Db/Tbl/APP_ReportPreferences"
#include "Db/Tbl/APP_ReportTags"
#include "Db/Tbl/APP_ReportActivity"
#include "Db/Tbl/APP_DataSet"
#include "Db/Tbl/APP_DataSetHistory"
#include "Db/Tbl/APP_DataStatements"
#include "Db/Tbl/APP_DataSetCollections"
#include "Db/Tbl/APP_DataSource"
#include "Db/Tbl/ZelConnections"
#include "Db/Tbl/CustomReports"
#include "Db/Tbl/CustomReports_DashBoard"
#include "Db/Tbl/CustomReports_Widgets"
#include "Db/Tbl/ZelReportSearch"
#include "Db/Tbl/CustomAlarmProps"
#include "Db/Tbl/CustomAlarmTemplates"
#include "Db/Tbl/RptActivityStat"
#include "Db/Tbl/RptClientGroupQuotaUsage"
#include "Db/Tbl/RptSLA"
#include "Db/Tbl/RptSLAHistory"
#include "Db/Tbl/RptSurveyLog"
#include "Db/Tbl/RptTileCategories"
#include "Db/Tbl/RptTiles"
#include "Db/Tbl/CloudMonitoringService"
#include "Db/Tbl/APP_Template"
#include "Db/Tbl/APP_TemplateColumn"
#include "Db/Tbl/APP_MonitoringPolicy"
#include "Db/Tbl/APP_MonitoringPolicyProp"
#include "Db/Tbl/App_SharedEntityInfo"
#include "Db/Tbl/APP_MonitorTemplateAssoc"
#include "Db/Tbl/APP_Criteria"
#include "Db/Tbl/APP_MonitorAssocEntity"
#include "Db/Tbl/APP_MonitorAlertAssoc"
#include "Db/Tbl/APP_LMCoreInfo"
#include "Db/Tbl/APP_LMCoreReqInfo"
#include "Db/Tbl/LMCurrentStatus"
#include "Db/Tbl/LMUploadInfo"
#include "Db/Tbl/LMUserSearch"
#include "Db/Tbl/LMDashBoard"
#include "Db/Tbl/LMDashSearchAssoc"
#include "Db/Tbl/APP_LMAlertInfo"
#include "Db/Tbl/RKMMediaTypeAnswers"
#include "Db/Tbl/RKMMountPathAnswers"
#include "Db/Tbl/RKMSIDBPathAnswers"
#include "Db/Tbl/RKMClientAnswers"
#include "Db/Tbl/RKMLibraryAnswers"
#include "Db/Tbl/RKMMergeDumpFiles"
#include "Db/Tbl/RKMCaptureEntities"
#include "Db/Tbl/RKMDisabledEntities"
#include "Db/Tbl/RKMCaptureEntitiesCache"
#include "Db/Tbl/RKMEntitiesCaptured"
#include "Db/Tbl/RKMClientNameMapping"
#include "Db/Tbl/RKMMountPathMapping"
#include "Db/Tbl/RKMDevicePathMapping"
#include "Db/Tbl/RKMMergeEntityMap"
#include "Db/Tbl/RKMMergeEntityMapXML"
#include "Db/Tbl/MMLSConfig"
#include "Db/Tbl/MMSharedDriveAllocation"
#include "Db/Tbl/MMSharedDriveAllocationHistory"
#include "Db/Tbl/GRC_History"
#include "Db/Tbl/MMGRCSharedMA"
#include "Db/Tbl/GRC_RanVikProp"
#include "Db/Tbl/GRC_SubclientTrackingInfo"
#include "Db/Tbl/GRC_SubclientTrackingStats"
#include "Db/Tbl/APP_InvalidGUID"
#include "Db/Tbl/edcJobIdMap"
#include "Db/Tbl/edcClientNameMap"
#include "Db/Tbl/edcServerTypeInfo"
#include "Db/Tbl/VobEDCCounters"
#include "Db/Tbl/DAForeignJobsToBeMarkedAged"
#include "Db/Tbl/TapeImportMappings"

namespace ZelDBRevision {
int ArchContentIndexingApp() { return ZelDBCheckRevision<::ArchContentIndexingApp>(); }
int ArchContentIndexingRules() { return ZelDBCheckRevision<::ArchContentIndexingRules>(); }
int ArchContentIndexingAF() { return ZelDBCheckRevision<::ArchContentIndexingAF>(); }
int ArchContentIndexingRestart() { return ZelDBCheckRevision<::ArchContentIndexingRestart>(); }
int ArchContentIndexingSecondary() { return ZelDBCheckRevision<::ArchContentIndexingSecondary>(); }
int MMTmpCIAFilesToPruneFromCIAgedTbl() {
  return ZelDBCheckRevision<::MMTmpCIAFilesToPruneFromCIAgedTbl>();
}
int ArchContentIndexingAged() { return ZelDBCheckRevision<::ArchContentIndexingAged>(); }
int ArchContentIndexingAgedPruningLogs() {
  return ZelDBCheckRevision<::ArchContentIndexingAgedPruningLogs>();
}
int ArchFLAIndexingAF() { return ZelDBCheckRevision<::ArchFLAIndexingAF>(); }
int ArchFLAIndexingRestart() { return ZelDBCheckRevision<::ArchFLAIndexingRestart>(); }
int ArchFLAIndexingInfo() { return ZelDBCheckRevision<::ArchFLAIndexingInfo>(); }
int ArchFLAIndexingRunning() { return ZelDBCheckRevision<::ArchFLAIndexingRunning>(); }
int ArchFLAIndexingAged() { return ZelDBCheckRevision<::ArchFLAIndexingAged>(); }
int MMTmpAFilesToPruneFromFlaAgedTbl() {
  return ZelDBCheckRevision<::MMTmpAFilesToPruneFromFlaAgedTbl>();
}
int DM2DocCategory() { return ZelDBCheckRevision<::DM2DocCategory>(); }
int DM2Container() { return ZelDBCheckRevision<::DM2Container>(); }
int DM2DocTags() { return ZelDBCheckRevision<::DM2DocTags>(); }
int DM2DocTagsValues() { return ZelDBCheckRevision<::DM2DocTagsValues>(); }
int DM2DocStates() { return ZelDBCheckRevision<::DM2DocStates>(); }
int DM2CompliancePolicy() { return ZelDBCheckRevision<::DM2CompliancePolicy>(); }
int DM2CompliancePolicyAudit() { return ZelDBCheckRevision<::DM2CompliancePolicyAudit>(); }
int DM2RecordCenter() { return ZelDBCheckRevision<::DM2RecordCenter>(); }
int DM2RecordCenterConnector() { return ZelDBCheckRevision<::DM2RecordCenterConnector>(); }
int DM2CaseInfo() { return ZelDBCheckRevision<::DM2CaseInfo>(); }
int CMDefinition() { return ZelDBCheckRevision<::CMDefinition>(); }
int CMCustodian() { return ZelDBCheckRevision<::CMCustodian>(); }
int CMDefinitionHistory() { return ZelDBCheckRevision<::CMDefinitionHistory>(); }
int APP_EntityTokens() { return ZelDBCheckRevision<::APP_EntityTokens>(); }
int App_FileTypeAndExtensions() { return ZelDBCheckRevision<::App_FileTypeAndExtensions>(); }
int App_CustomProperty() { return ZelDBCheckRevision<::App_CustomProperty>(); }
int App_CustomPropertyGroup() { return ZelDBCheckRevision<::App_CustomPropertyGroup>(); }
int App_CustomPropertyGroupAssoc() { return ZelDBCheckRevision<::App_CustomPropertyGroupAssoc>(); }
int App_RMRecord() { return ZelDBCheckRevision<::App_RMRecord>(); }
int App_RMFolder() { return ZelDBCheckRevision<::App_RMFolder>(); }
int App_RMRecordProperty() { return ZelDBCheckRevision<::App_RMRecordProperty>(); }
int DM2Cloud() { return ZelDBCheckRevision<::DM2Cloud>(); }
int DM2CloudRoleMaster() { return ZelDBCheckRevision<::DM2CloudRoleMaster>(); }
int DM2CloudCoreRole() { return ZelDBCheckRevision<::DM2CloudCoreRole>(); }
int DM2SearchEngineCloudMapping() { return ZelDBCheckRevision<::DM2SearchEngineCloudMapping>(); }
int DM2SearchServerCoreInfo() { return ZelDBCheckRevision<::DM2SearchServerCoreInfo>(); }
int DM2SearchServerHealthInfo() { return ZelDBCheckRevision<::DM2SearchServerHealthInfo>(); }
int SEIndexServerNodeStats() { return ZelDBCheckRevision<::SEIndexServerNodeStats>(); }
int SEIndexServerNodeStatsProp() { return ZelDBCheckRevision<::SEIndexServerNodeStatsProp>(); }
int SEDataSource() { return ZelDBCheckRevision<::SEDataSource>(); }
int SEDataSourceProperty() { return ZelDBCheckRevision<::SEDataSourceProperty>(); }
int SEDataSourceSchedule() { return ZelDBCheckRevision<::SEDataSourceSchedule>(); }
int SEDataSourceType() { return ZelDBCheckRevision<::SEDataSourceType>(); }
int SEDataSourceTypePropertyMap() { return ZelDBCheckRevision<::SEDataSourceTypePropertyMap>(); }
int SEDataSourceRoute() { return ZelDBCheckRevision<::SEDataSourceRoute>(); }
int SEConnectionProperty() { return ZelDBCheckRevision<::SEConnectionProperty>(); }
int SECollectionInfo() { return ZelDBCheckRevision<::SECollectionInfo>(); }
int SEProperty() { return ZelDBCheckRevision<::SEProperty>(); }
int SESearchView() { return ZelDBCheckRevision<::SESearchView>(); }
int DCSolrConfigInfo() { return ZelDBCheckRevision<::DCSolrConfigInfo>(); }
int SearchMonikerInfo() { return ZelDBCheckRevision<::SearchMonikerInfo>(); }
int SETemplate() { return ZelDBCheckRevision<::SETemplate>(); }
int WARegisteredSite() { return ZelDBCheckRevision<::WARegisteredSite>(); }
int WAUrls() { return ZelDBCheckRevision<::WAUrls>(); }
int WARegisteredSitePermission() { return ZelDBCheckRevision<::WARegisteredSitePermission>(); }
int APP_Reports() { return ZelDBCheckRevision<::APP_Reports>(); }
int APP_ReportsHistory() { return ZelDBCheckRevision<::APP_ReportsHistory>(); }
int APP_ReportViews() { return ZelDBCheckRevision<::APP_ReportViews>(); }
int APP_Translations() { return ZelDBCheckRevision<::APP_Translations>(); }
int APP_ReportPreferences() { return ZelDBCheckRevision<::APP_ReportPreferences>(); }
int APP_ReportTags() { return ZelDBCheckRevision<::APP_ReportTags>(); }
int APP_ReportActivity() { return ZelDBCheckRevision<::APP_ReportActivity>(); }
int APP_DataSet() { return ZelDBCheckRevision<::APP_DataSet>(); }
int APP_DataSetHistory() { return ZelDBCheckRevision<::APP_DataSetHistory>(); }
int APP_DataStatements() { return ZelDBCheckRevision<::APP_DataStatements>(); }
int APP_DataSetCollections() { return ZelDBCheckRevision<::APP_DataSetCollections>(); }
int APP_DataSource() { return ZelDBCheckRevision<::APP_DataSource>(); }
int ZelConnections() { return ZelDBCheckRevision<::ZelConnections>(); }
int CustomReports() { return ZelDBCheckRevision<::CustomReports>(); }
int CustomReports_DashBoard() { return ZelDBCheckRevision<::CustomReports_DashBoard>(); }
int CustomReports_Widgets() { return ZelDBCheckRevision<::CustomReports_Widgets>(); }
int ZelReportSearch() { return ZelDBCheckRevision<::ZelReportSearch>(); }
int CustomAlarmProps() { return ZelDBCheckRevision<::CustomAlarmProps>(); }
int CustomAlarmTemplates() { return ZelDBCheckRevision<::CustomAlarmTemplates>(); }
int RptActivityStat() { return ZelDBCheckRevision<::RptActivityStat>(); }
int RptClientGroupQuotaUsage() { return ZelDBCheckRevision<::RptClientGroupQuotaUsage>(); }
int RptSLA() { return ZelDBCheckRevision<::RptSLA>(); }
int RptSLAHistory() { return ZelDBCheckRevision<::RptSLAHistory>(); }
int RptSurveyLog() { return ZelDBCheckRevision<::RptSurveyLog>(); }
int RptTileCategories() { return ZelDBCheckRevision<::RptTileCategories>(); }
int RptTiles() { return ZelDBCheckRevision<::RptTiles>(); }
int CloudMonitoringService() { return ZelDBCheckRevision<::CloudMonitoringService>(); }
int APP_Template() { return ZelDBCheckRevision<::APP_Template>(); }
int APP_TemplateColumn() { return ZelDBCheckRevision<::APP_TemplateColumn>(); }
int APP_MonitoringPolicy() { return ZelDBCheckRevision<::APP_MonitoringPolicy>(); }
int APP_MonitoringPolicyProp() { return ZelDBCheckRevision<::APP_MonitoringPolicyProp>(); }
int App_SharedEntityInfo() { return ZelDBCheckRevision<::App_SharedEntityInfo>(); }
int APP_MonitorTemplateAssoc() { return ZelDBCheckRevision<::APP_MonitorTemplateAssoc>(); }
int APP_Criteria() { return ZelDBCheckRevision<::APP_Criteria>(); }
int APP_MonitorAssocEntity() { return ZelDBCheckRevision<::APP_MonitorAssocEntity>(); }
int APP_MonitorAlertAssoc() { return ZelDBCheckRevision<::APP_MonitorAlertAssoc>(); }
int APP_LMCoreInfo() { return ZelDBCheckRevision<::APP_LMCoreInfo>(); }
int APP_LMCoreReqInfo() { return ZelDBCheckRevision<::APP_LMCoreReqInfo>(); }
int LMCurrentStatus() { return ZelDBCheckRevision<::LMCurrentStatus>(); }
int LMUploadInfo() { return ZelDBCheckRevision<::LMUploadInfo>(); }
int LMUserSearch() { return ZelDBCheckRevision<::LMUserSearch>(); }
int LMDashBoard() { return ZelDBCheckRevision<::LMDashBoard>(); }
int LMDashSearchAssoc() { return ZelDBCheckRevision<::LMDashSearchAssoc>(); }
int APP_LMAlertInfo() { return ZelDBCheckRevision<::APP_LMAlertInfo>(); }
int RKMMediaTypeAnswers() { return ZelDBCheckRevision<::RKMMediaTypeAnswers>(); }
int RKMMountPathAnswers() { return ZelDBCheckRevision<::RKMMountPathAnswers>(); }
int RKMSIDBPathAnswers() { return ZelDBCheckRevision<::RKMSIDBPathAnswers>(); }
int RKMClientAnswers() { return ZelDBCheckRevision<::RKMClientAnswers>(); }
int RKMLibraryAnswers() { return ZelDBCheckRevision<::RKMLibraryAnswers>(); }
int RKMMergeDumpFiles() { return ZelDBCheckRevision<::RKMMergeDumpFiles>(); }
int RKMCaptureEntities() { return ZelDBCheckRevision<::RKMCaptureEntities>(); }
int RKMDisabledEntities() { return ZelDBCheckRevision<::RKMDisabledEntities>(); }
int RKMCaptureEntitiesCache() { return ZelDBCheckRevision<::RKMCaptureEntitiesCache>(); }
int RKMEntitiesCaptured() { return ZelDBCheckRevision<::RKMEntitiesCaptured>(); }
int RKMClientNameMapping() { return ZelDBCheckRevision<::RKMClientNameMapping>(); }
int RKMMountPathMapping() { return ZelDBCheckRevision<::RKMMountPathMapping>(); }
int RKMDevicePathMapping() { return ZelDBCheckRevision<::RKMDevicePathMapping>(); }
int RKMMergeEntityMap() { return ZelDBCheckRevision<::RKMMergeEntityMap>(); }
int RKMMergeEntityMapXML() { return ZelDBCheckRevision<::RKMMergeEntityMapXML>(); }
int MMLSConfig() { return ZelDBCheckRevision<::MMLSConfig>(); }
int MMSharedDriveAllocation() { return ZelDBCheckRevision<::MMSharedDriveAllocation>(); }
int MMSharedDriveAllocationHistory() {
  return ZelDBCheckRevision<::MMSharedDriveAllocationHistory>();
}
int GRC_History() { return ZelDBCheckRevision<::GRC_History>(); }
int MMGRCSharedMA() { return ZelDBCheckRevision<::MMGRCSharedMA>(); }
int GRC_RanVikProp() { return ZelDBCheckRevision<::GRC_RanVikProp>(); }
int GRC_SubclientTrackingInfo() { return ZelDBCheckRevision<::GRC_SubclientTrackingInfo>(); }
int GRC_SubclientTrackingStats() { return ZelDBCheckRevision<::GRC_SubclientTrackingStats>(); }
int APP_InvalidGUID() { return ZelDBCheckRevision<::APP_InvalidGUID>(); }
int EdcJobIdMap() { return ZelDBCheckRevision<::EdcJobIdMap>(); }
int EdcClientNameMap() { return ZelDBCheckRevision<::EdcClientNameMap>(); }
int EdcServerTypeInfo() { return ZelDBCheckRevision<::EdcServerTypeInfo>(); }
int VobEDCCounters() { return ZelDBCheckRevision<::VobEDCCounters>(); }
int DAForeignJobsToBeMarkedAged() { return ZelDBCheckRevision<::DAForeignJobsToBeMarkedAged>(); }
int TapeImportMappings() { return ZelDBCheckRevision<::TapeImportMappings>(); }
}  // namespace ZelDBRevision
