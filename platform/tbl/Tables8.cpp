// Generated from schema/ (subsystems 36 to 40) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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
DBPLATFORM_TABLE(SqlVersion)
DBPLATFORM_TABLE(SqlServer)
DBPLATFORM_TABLE(SqlDatabase)
DBPLATFORM_TABLE(SqlFileGroup)
DBPLATFORM_TABLE(SqlFile)
DBPLATFORM_TABLE(SqlFileSubClient)
DBPLATFORM_TABLE(SqlFileSubClientGroup)
DBPLATFORM_TABLE(SqlBackupSet)
DBPLATFORM_TABLE(SqlLSNs)
DBPLATFORM_TABLE(SqlArchiveSet)
DBPLATFORM_TABLE(SqlBackupFile)
DBPLATFORM_TABLE(SqlRestoreTask)
DBPLATFORM_TABLE(SqlRestoreData)
DBPLATFORM_TABLE(SqlFileRename)
DBPLATFORM_TABLE(SqlLogMarkNames)
DBPLATFORM_TABLE(SqlLogMarks)
DBPLATFORM_TABLE(SqlDbBackupInfo)
DBPLATFORM_TABLE(SqlFileBackupInfo)
DBPLATFORM_TABLE(SqlArchiveInfo)
DBPLATFORM_TABLE(SqlNames)
DBPLATFORM_TABLE(SqlNames2)
DBPLATFORM_TABLE(SqlAnalysisDbBackupInfo)
DBPLATFORM_TABLE(SqlAnalysisFileBackupInfo)
DBPLATFORM_TABLE(SqlAnalysisArchiveInfo)
DBPLATFORM_TABLE(SqlAnalysisRemotePartitionInfo)
DBPLATFORM_TABLE(SqlACLInfo)
DBPLATFORM_TABLE(SybArchFileInfo)
DBPLATFORM_TABLE(SybTransLog)
DBPLATFORM_TABLE(SybSystemDevices)
DBPLATFORM_TABLE(SybSystemUsages)
DBPLATFORM_TABLE(OraclePluggableDBs)
DBPLATFORM_TABLE(OracleTableSpaces)
DBPLATFORM_TABLE(OracleDataFiles)
DBPLATFORM_TABLE(OracleObjects)
DBPLATFORM_TABLE(DbRestoreOptions)
DBPLATFORM_TABLE(DbRestoreTasks)
DBPLATFORM_TABLE(SimBinarySet)
DBPLATFORM_TABLE(SimAdditionalPackage)
DBPLATFORM_TABLE(SimOperatingSystem)
DBPLATFORM_TABLE(SimPackage)
DBPLATFORM_TABLE(SimPackageMap)
DBPLATFORM_TABLE(SimPackageDependency)
DBPLATFORM_TABLE(SimDeprecatedOS)
DBPLATFORM_TABLE(SimOEM)
DBPLATFORM_TABLE(SimMiniBrand)
DBPLATFORM_TABLE(SimOEMProp)
DBPLATFORM_TABLE(SimApptypeGroupIDMap)
DBPLATFORM_TABLE(SimAppTypeDependency)
DBPLATFORM_TABLE(SimApptypeProp)
DBPLATFORM_TABLE(PatchSPVersion)
DBPLATFORM_TABLE(PatchUpdatesInfo)
DBPLATFORM_TABLE(PatchINI)
DBPLATFORM_TABLE(PatchUpdateOS)
DBPLATFORM_TABLE(PatchUpdatePackageMap)
DBPLATFORM_TABLE(PatchUPVersion)
DBPLATFORM_TABLE(PatchUpdatePackPatchesMap)
DBPLATFORM_TABLE(FtpServicePackInfo)
DBPLATFORM_TABLE(PatchInfo)
DBPLATFORM_TABLE(SimInstalledPackages)
DBPLATFORM_TABLE(SimInstalledPackagesHistory)
DBPLATFORM_TABLE(PatchApplianceOS)
DBPLATFORM_TABLE(SimInstalledThirdPartyCU)
DBPLATFORM_TABLE(PatchInstallHistory)
DBPLATFORM_TABLE(PatchUpdateAgentInfo)
DBPLATFORM_TABLE(PatchMultiCache)
DBPLATFORM_TABLE(PatchCachePackageMap)
DBPLATFORM_TABLE(PatchCacheUpdateMap)
DBPLATFORM_TABLE(PatchCacheUpdatePackMap)
DBPLATFORM_TABLE(PatchUAPackageConfig)
DBPLATFORM_TABLE(PatchUpdateAgentPackageInfo)
DBPLATFORM_TABLE(PatchUAContentConfig)
DBPLATFORM_TABLE(JMTovrixUpdateStatus)
DBPLATFORM_TABLE(JMTovrixDownloadStatus)
DBPLATFORM_TABLE(PatchUAStatus)
DBPLATFORM_TABLE(PatchClientStatus)
DBPLATFORM_TABLE(SimXMLRequest)
DBPLATFORM_TABLE(VobCommands)
DBPLATFORM_TABLE(VobCommandOSMapping)
DBPLATFORM_TABLE(ZelRegistryKeys)
