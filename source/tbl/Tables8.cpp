// Generated from schema/ (subsystems 36 to 40) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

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
#include "Db/Tbl/sqlVersion"
#include "Db/Tbl/sqlServer"
#include "Db/Tbl/sqlDatabase"
#include "Db/Tbl/sqlFileGroup"
#include "Db/Tbl/sqlFile"
#include "Db/Tbl/sqlFileSubClient"
#include "Db/Tbl/sqlFileSubClientGroup"
#include "Db/Tbl/sqlBackupSet"
#include "Db/Tbl/sqlLSNs"
#include "Db/Tbl/sqlArchiveSet"
#include "Db/Tbl/sqlBackupFile"
#include "Db/Tbl/sqlRestoreTask"
#include "Db/Tbl/sqlRestoreData"
#include "Db/Tbl/sqlFileRename"
#include "Db/Tbl/sqlLogMarkNames"
#include "Db/Tbl/sqlLogMarks"
#include "Db/Tbl/sqlDbBackupInfo"
#include "Db/Tbl/sqlFileBackupInfo"
#include "Db/Tbl/sqlArchiveInfo"
#include "Db/Tbl/sqlNames"
#include "Db/Tbl/sqlNames2"
#include "Db/Tbl/sqlAnalysisDbBackupInfo"
#include "Db/Tbl/sqlAnalysisFileBackupInfo"
#include "Db/Tbl/sqlAnalysisArchiveInfo"
#include "Db/Tbl/sqlAnalysisRemotePartitionInfo"
#include "Db/Tbl/sqlACLInfo"
#include "Db/Tbl/sybArchFileInfo"
#include "Db/Tbl/sybTransLog"
#include "Db/Tbl/sybSystemDevices"
#include "Db/Tbl/sybSystemUsages"
#include "Db/Tbl/OraclePluggableDBs"
#include "Db/Tbl/oracleTableSpaces"
#include "Db/Tbl/oracleDataFiles"
#include "Db/Tbl/oracleObjects"
#include "Db/Tbl/dbRestoreOptions"
#include "Db/Tbl/dbRestoreTasks"
#include "Db/Tbl/simBinarySet"
#include "Db/Tbl/simAdditionalPackage"
#include "Db/Tbl/simOperatingSystem"
#include "Db/Tbl/simPackage"
#include "Db/Tbl/simPackageMap"
#include "Db/Tbl/simPackageDependency"
#include "Db/Tbl/SimDeprecatedOS"
#include "Db/Tbl/simOEM"
#include "Db/Tbl/SimMiniBrand"
#include "Db/Tbl/simOEMProp"
#include "Db/Tbl/simApptypeGroupIDMap"
#include "Db/Tbl/simAppTypeDependency"
#include "Db/Tbl/simApptypeProp"
#include "Db/Tbl/PatchSPVersion"
#include "Db/Tbl/PatchUpdatesInfo"
#include "Db/Tbl/PatchINI"
#include "Db/Tbl/PatchUpdateOS"
#include "Db/Tbl/PatchUpdatePackageMap"
#include "Db/Tbl/PatchUPVersion"
#include "Db/Tbl/PatchUpdatePackPatchesMap"
#include "Db/Tbl/FtpServicePackInfo"
#include "Db/Tbl/PatchInfo"
#include "Db/Tbl/simInstalledPackages"
#include "Db/Tbl/simInstalledPackagesHistory"
#include "Db/Tbl/patchApplianceOS"
#include "Db/Tbl/simInstalledThirdPartyCU"
#include "Db/Tbl/PatchInstallHistory"
#include "Db/Tbl/PatchUpdateAgentInfo"
#include "Db/Tbl/PatchMultiCache"
#include "Db/Tbl/PatchCachePackageMap"
#include "Db/Tbl/PatchCacheUpdateMap"
#include "Db/Tbl/PatchCacheUpdatePackMap"
#include "Db/Tbl/PatchUAPackageConfig"
#include "Db/Tbl/PatchUpdateAgentPackageInfo"
#include "Db/Tbl/PatchUAContentConfig"
#include "Db/Tbl/JMTovrixUpdateStatus"
#include "Db/Tbl/JMTovrixDownloadStatus"
#include "Db/Tbl/patchUAStatus"
#include "Db/Tbl/PatchClientStatus"
#include "Db/Tbl/simXMLRequest"
#include "Db/Tbl/VobCommands"
#include "Db/Tbl/VobCommandOSMapping"
#include "Db/Tbl/ZelRegistryKeys"

namespace ZelDBRevision {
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
int SqlVersion() { return ZelDBCheckRevision<::SqlVersion>(); }
int SqlServer() { return ZelDBCheckRevision<::SqlServer>(); }
int SqlDatabase() { return ZelDBCheckRevision<::SqlDatabase>(); }
int SqlFileGroup() { return ZelDBCheckRevision<::SqlFileGroup>(); }
int SqlFile() { return ZelDBCheckRevision<::SqlFile>(); }
int SqlFileSubClient() { return ZelDBCheckRevision<::SqlFileSubClient>(); }
int SqlFileSubClientGroup() { return ZelDBCheckRevision<::SqlFileSubClientGroup>(); }
int SqlBackupSet() { return ZelDBCheckRevision<::SqlBackupSet>(); }
int SqlLSNs() { return ZelDBCheckRevision<::SqlLSNs>(); }
int SqlArchiveSet() { return ZelDBCheckRevision<::SqlArchiveSet>(); }
int SqlBackupFile() { return ZelDBCheckRevision<::SqlBackupFile>(); }
int SqlRestoreTask() { return ZelDBCheckRevision<::SqlRestoreTask>(); }
int SqlRestoreData() { return ZelDBCheckRevision<::SqlRestoreData>(); }
int SqlFileRename() { return ZelDBCheckRevision<::SqlFileRename>(); }
int SqlLogMarkNames() { return ZelDBCheckRevision<::SqlLogMarkNames>(); }
int SqlLogMarks() { return ZelDBCheckRevision<::SqlLogMarks>(); }
int SqlDbBackupInfo() { return ZelDBCheckRevision<::SqlDbBackupInfo>(); }
int SqlFileBackupInfo() { return ZelDBCheckRevision<::SqlFileBackupInfo>(); }
int SqlArchiveInfo() { return ZelDBCheckRevision<::SqlArchiveInfo>(); }
int SqlNames() { return ZelDBCheckRevision<::SqlNames>(); }
int SqlNames2() { return ZelDBCheckRevision<::SqlNames2>(); }
int SqlAnalysisDbBackupInfo() { return ZelDBCheckRevision<::SqlAnalysisDbBackupInfo>(); }
int SqlAnalysisFileBackupInfo() { return ZelDBCheckRevision<::SqlAnalysisFileBackupInfo>(); }
int SqlAnalysisArchiveInfo() { return ZelDBCheckRevision<::SqlAnalysisArchiveInfo>(); }
int SqlAnalysisRemotePartitionInfo() {
  return ZelDBCheckRevision<::SqlAnalysisRemotePartitionInfo>();
}
int SqlACLInfo() { return ZelDBCheckRevision<::SqlACLInfo>(); }
int SybArchFileInfo() { return ZelDBCheckRevision<::SybArchFileInfo>(); }
int SybTransLog() { return ZelDBCheckRevision<::SybTransLog>(); }
int SybSystemDevices() { return ZelDBCheckRevision<::SybSystemDevices>(); }
int SybSystemUsages() { return ZelDBCheckRevision<::SybSystemUsages>(); }
int OraclePluggableDBs() { return ZelDBCheckRevision<::OraclePluggableDBs>(); }
int OracleTableSpaces() { return ZelDBCheckRevision<::OracleTableSpaces>(); }
int OracleDataFiles() { return ZelDBCheckRevision<::OracleDataFiles>(); }
int OracleObjects() { return ZelDBCheckRevision<::OracleObjects>(); }
int DbRestoreOptions() { return ZelDBCheckRevision<::DbRestoreOptions>(); }
int DbRestoreTasks() { return ZelDBCheckRevision<::DbRestoreTasks>(); }
int SimBinarySet() { return ZelDBCheckRevision<::SimBinarySet>(); }
int SimAdditionalPackage() { return ZelDBCheckRevision<::SimAdditionalPackage>(); }
int SimOperatingSystem() { return ZelDBCheckRevision<::SimOperatingSystem>(); }
int SimPackage() { return ZelDBCheckRevision<::SimPackage>(); }
int SimPackageMap() { return ZelDBCheckRevision<::SimPackageMap>(); }
int SimPackageDependency() { return ZelDBCheckRevision<::SimPackageDependency>(); }
int SimDeprecatedOS() { return ZelDBCheckRevision<::SimDeprecatedOS>(); }
int SimOEM() { return ZelDBCheckRevision<::SimOEM>(); }
int SimMiniBrand() { return ZelDBCheckRevision<::SimMiniBrand>(); }
int SimOEMProp() { return ZelDBCheckRevision<::SimOEMProp>(); }
int SimApptypeGroupIDMap() { return ZelDBCheckRevision<::SimApptypeGroupIDMap>(); }
int SimAppTypeDependency() { return ZelDBCheckRevision<::SimAppTypeDependency>(); }
int SimApptypeProp() { return ZelDBCheckRevision<::SimApptypeProp>(); }
int PatchSPVersion() { return ZelDBCheckRevision<::PatchSPVersion>(); }
int PatchUpdatesInfo() { return ZelDBCheckRevision<::PatchUpdatesInfo>(); }
int PatchINI() { return ZelDBCheckRevision<::PatchINI>(); }
int PatchUpdateOS() { return ZelDBCheckRevision<::PatchUpdateOS>(); }
int PatchUpdatePackageMap() { return ZelDBCheckRevision<::PatchUpdatePackageMap>(); }
int PatchUPVersion() { return ZelDBCheckRevision<::PatchUPVersion>(); }
int PatchUpdatePackPatchesMap() { return ZelDBCheckRevision<::PatchUpdatePackPatchesMap>(); }
int FtpServicePackInfo() { return ZelDBCheckRevision<::FtpServicePackInfo>(); }
int PatchInfo() { return ZelDBCheckRevision<::PatchInfo>(); }
int SimInstalledPackages() { return ZelDBCheckRevision<::SimInstalledPackages>(); }
int SimInstalledPackagesHistory() { return ZelDBCheckRevision<::SimInstalledPackagesHistory>(); }
int PatchApplianceOS() { return ZelDBCheckRevision<::PatchApplianceOS>(); }
int SimInstalledThirdPartyCU() { return ZelDBCheckRevision<::SimInstalledThirdPartyCU>(); }
int PatchInstallHistory() { return ZelDBCheckRevision<::PatchInstallHistory>(); }
int PatchUpdateAgentInfo() { return ZelDBCheckRevision<::PatchUpdateAgentInfo>(); }
int PatchMultiCache() { return ZelDBCheckRevision<::PatchMultiCache>(); }
int PatchCachePackageMap() { return ZelDBCheckRevision<::PatchCachePackageMap>(); }
int PatchCacheUpdateMap() { return ZelDBCheckRevision<::PatchCacheUpdateMap>(); }
int PatchCacheUpdatePackMap() { return ZelDBCheckRevision<::PatchCacheUpdatePackMap>(); }
int PatchUAPackageConfig() { return ZelDBCheckRevision<::PatchUAPackageConfig>(); }
int PatchUpdateAgentPackageInfo() { return ZelDBCheckRevision<::PatchUpdateAgentPackageInfo>(); }
int PatchUAContentConfig() { return ZelDBCheckRevision<::PatchUAContentConfig>(); }
int JMTovrixUpdateStatus() { return ZelDBCheckRevision<::JMTovrixUpdateStatus>(); }
int JMTovrixDownloadStatus() { return ZelDBCheckRevision<::JMTovrixDownloadStatus>(); }
int PatchUAStatus() { return ZelDBCheckRevision<::PatchUAStatus>(); }
int PatchClientStatus() { return ZelDBCheckRevision<::PatchClientStatus>(); }
int SimXMLRequest() { return ZelDBCheckRevision<::SimXMLRequest>(); }
int VobCommands() { return ZelDBCheckRevision<::VobCommands>(); }
int VobCommandOSMapping() { return ZelDBCheckRevision<::VobCommandOSMapping>(); }
int ZelRegistryKeys() { return ZelDBCheckRevision<::ZelRegistryKeys>(); }
}  // namespace ZelDBRevision
