// Generated from schema/ (subsystems 34 to 38) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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

DBPLATFORM_TABLE(ArchContentIndexingApp)
DBPLATFORM_TABLE(ArchContentIndexingRules)
DBPLATFORM_TABLE(ArchContentIndexingAF)
DBPLATFORM_TABLE(ArchContentIndexingRestart)
DBPLATFORM_TABLE(ArchContentIndexingSecondary)
DBPLATFORM_TABLE(MMTmpCIAFilesToPruneFromCIAgedTbl)
DBPLATFORM_TABLE(ArchContentIndexingAged)
DBPLATFORM_TABLE(ArchContentIndexingAgedPruningLogs)
DBPLATFORM_TABLE(ArchFLAIndexingAF)
DBPLATFORM_TABLE(ArchFLAIndexingRestart)
DBPLATFORM_TABLE(ArchFLAIndexingInfo)
DBPLATFORM_TABLE(ArchFLAIndexingRunning)
DBPLATFORM_TABLE(ArchFLAIndexingAged)
DBPLATFORM_TABLE(MMTmpAFilesToPruneFromFlaAgedTbl)
DBPLATFORM_TABLE(DM2DocCategory)
DBPLATFORM_TABLE(DM2Container)
DBPLATFORM_TABLE(DM2DocTags)
DBPLATFORM_TABLE(DM2DocTagsValues)
DBPLATFORM_TABLE(DM2DocStates)
DBPLATFORM_TABLE(DM2CompliancePolicy)
DBPLATFORM_TABLE(DM2CompliancePolicyAudit)
DBPLATFORM_TABLE(DM2RecordCenter)
DBPLATFORM_TABLE(DM2RecordCenterConnector)
DBPLATFORM_TABLE(DM2CaseInfo)
DBPLATFORM_TABLE(CMDefinition)
DBPLATFORM_TABLE(CMCustodian)
DBPLATFORM_TABLE(CMDefinitionHistory)
DBPLATFORM_TABLE(APP_EntityTokens)
DBPLATFORM_TABLE(App_FileTypeAndExtensions)
DBPLATFORM_TABLE(App_CustomProperty)
DBPLATFORM_TABLE(App_CustomPropertyGroup)
DBPLATFORM_TABLE(App_CustomPropertyGroupAssoc)
DBPLATFORM_TABLE(App_RMRecord)
DBPLATFORM_TABLE(App_RMFolder)
DBPLATFORM_TABLE(App_RMRecordProperty)
DBPLATFORM_TABLE(DM2Cloud)
DBPLATFORM_TABLE(DM2CloudRoleMaster)
DBPLATFORM_TABLE(DM2CloudCoreRole)
DBPLATFORM_TABLE(DM2SearchEngineCloudMapping)
DBPLATFORM_TABLE(DM2SearchServerCoreInfo)
DBPLATFORM_TABLE(DM2SearchServerHealthInfo)
DBPLATFORM_TABLE(SEIndexServerNodeStats)
DBPLATFORM_TABLE(SEIndexServerNodeStatsProp)
DBPLATFORM_TABLE(SEDataSource)
DBPLATFORM_TABLE(SEDataSourceProperty)
DBPLATFORM_TABLE(SEDataSourceSchedule)
DBPLATFORM_TABLE(SEDataSourceType)
DBPLATFORM_TABLE(SEDataSourceTypePropertyMap)
DBPLATFORM_TABLE(SEDataSourceRoute)
DBPLATFORM_TABLE(SEConnectionProperty)
DBPLATFORM_TABLE(SECollectionInfo)
DBPLATFORM_TABLE(SEProperty)
DBPLATFORM_TABLE(SESearchView)
DBPLATFORM_TABLE(DCSolrConfigInfo)
DBPLATFORM_TABLE(SearchMonikerInfo)
DBPLATFORM_TABLE(SETemplate)
DBPLATFORM_TABLE(WARegisteredSite)
DBPLATFORM_TABLE(WAUrls)
DBPLATFORM_TABLE(WARegisteredSitePermission)
DBPLATFORM_TABLE(APP_Reports)
DBPLATFORM_TABLE(APP_ReportsHistory)
DBPLATFORM_TABLE(APP_ReportViews)
DBPLATFORM_TABLE(APP_Translations)
DBPLATFORM_TABLE(APP_ReportPreferences)
DBPLATFORM_TABLE(APP_ReportTags)
DBPLATFORM_TABLE(APP_ReportActivity)
DBPLATFORM_TABLE(APP_DataSet)
DBPLATFORM_TABLE(APP_DataSetHistory)
DBPLATFORM_TABLE(APP_DataStatements)
DBPLATFORM_TABLE(APP_DataSetCollections)
DBPLATFORM_TABLE(APP_DataSource)
DBPLATFORM_TABLE(ZelConnections)
DBPLATFORM_TABLE(CustomReports)
DBPLATFORM_TABLE(CustomReports_DashBoard)
DBPLATFORM_TABLE(CustomReports_Widgets)
DBPLATFORM_TABLE(ZelReportSearch)
DBPLATFORM_TABLE(CustomAlarmProps)
DBPLATFORM_TABLE(CustomAlarmTemplates)
DBPLATFORM_TABLE(RptActivityStat)
DBPLATFORM_TABLE(RptClientGroupQuotaUsage)
DBPLATFORM_TABLE(RptSLA)
DBPLATFORM_TABLE(RptSLAHistory)
DBPLATFORM_TABLE(RptSurveyLog)
DBPLATFORM_TABLE(RptTileCategories)
DBPLATFORM_TABLE(RptTiles)
DBPLATFORM_TABLE(CloudMonitoringService)
DBPLATFORM_TABLE(APP_Template)
DBPLATFORM_TABLE(APP_TemplateColumn)
DBPLATFORM_TABLE(APP_MonitoringPolicy)
DBPLATFORM_TABLE(APP_MonitoringPolicyProp)
DBPLATFORM_TABLE(App_SharedEntityInfo)
DBPLATFORM_TABLE(APP_MonitorTemplateAssoc)
DBPLATFORM_TABLE(APP_Criteria)
DBPLATFORM_TABLE(APP_MonitorAssocEntity)
DBPLATFORM_TABLE(APP_MonitorAlertAssoc)
DBPLATFORM_TABLE(APP_LMCoreInfo)
DBPLATFORM_TABLE(APP_LMCoreReqInfo)
DBPLATFORM_TABLE(LMCurrentStatus)
DBPLATFORM_TABLE(LMUploadInfo)
DBPLATFORM_TABLE(LMUserSearch)
DBPLATFORM_TABLE(LMDashBoard)
DBPLATFORM_TABLE(LMDashSearchAssoc)
DBPLATFORM_TABLE(APP_LMAlertInfo)
DBPLATFORM_TABLE(RKMMediaTypeAnswers)
DBPLATFORM_TABLE(RKMMountPathAnswers)
DBPLATFORM_TABLE(RKMSIDBPathAnswers)
DBPLATFORM_TABLE(RKMClientAnswers)
DBPLATFORM_TABLE(RKMLibraryAnswers)
DBPLATFORM_TABLE(RKMMergeDumpFiles)
DBPLATFORM_TABLE(RKMCaptureEntities)
DBPLATFORM_TABLE(RKMDisabledEntities)
DBPLATFORM_TABLE(RKMCaptureEntitiesCache)
DBPLATFORM_TABLE(RKMEntitiesCaptured)
DBPLATFORM_TABLE(RKMClientNameMapping)
DBPLATFORM_TABLE(RKMMountPathMapping)
DBPLATFORM_TABLE(RKMDevicePathMapping)
DBPLATFORM_TABLE(RKMMergeEntityMap)
DBPLATFORM_TABLE(RKMMergeEntityMapXML)
DBPLATFORM_TABLE(MMLSConfig)
DBPLATFORM_TABLE(MMSharedDriveAllocation)
DBPLATFORM_TABLE(MMSharedDriveAllocationHistory)
DBPLATFORM_TABLE(GRC_History)
DBPLATFORM_TABLE(MMGRCSharedMA)
DBPLATFORM_TABLE(GRC_RanVikProp)
DBPLATFORM_TABLE(GRC_SubclientTrackingInfo)
DBPLATFORM_TABLE(GRC_SubclientTrackingStats)
DBPLATFORM_TABLE(APP_InvalidGUID)
DBPLATFORM_TABLE(EdcJobIdMap)
DBPLATFORM_TABLE(EdcClientNameMap)
DBPLATFORM_TABLE(EdcServerTypeInfo)
DBPLATFORM_TABLE(VobEDCCounters)
DBPLATFORM_TABLE(DAForeignJobsToBeMarkedAged)
DBPLATFORM_TABLE(TapeImportMappings)
