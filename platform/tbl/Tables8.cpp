// Generated from schema/ (subsystems 39 to 43) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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
#include "Db/Tbl/DCReference"
#include "Db/Tbl/DCVendor"
#include "Db/Tbl/DCRecutNumber"
#include "Db/Tbl/DCDownloadType"
#include "Db/Tbl/DCProductVersion"
#include "Db/Tbl/DCPlatform"
#include "Db/Tbl/DCCategory"
#include "Db/Tbl/DCSubCategory"
#include "Db/Tbl/DCProduct"
#include "Db/Tbl/DCPackageRepository"
#include "Db/Tbl/DCPackage"
#include "Db/Tbl/DCPackagePlatform"
#include "Db/Tbl/DCPackageVisibility"
#include "Db/Tbl/DCEntityProperty"
#include "Db/Tbl/DCStoreItemCache"
#include "Db/Tbl/Store_App"
#include "Db/Tbl/Store_Component"
#include "Db/Tbl/Store_AppComponentAssoc"
#include "Db/Tbl/MDM_Policy"
#include "Db/Tbl/MDM_PolicyProp"
#include "Db/Tbl/MDM_ActionHistory"
#include "Db/Tbl/MDM_DeviceRegistrationInfo"
#include "Db/Tbl/MDM_Device"
#include "Db/Tbl/MDM_DeviceProp"
#include "Db/Tbl/MDM_InstalledApp"
#include "Db/Tbl/MDM_InstalledAppProp"
#include "Db/Tbl/App_SyncCloudFolder"
#include "Db/Tbl/App_ShareUserSubscriptionMap"
#include "Db/Tbl/App_SyncCloudConfig"
#include "Db/Tbl/App_SyncCloudStats"
#include "Db/Tbl/App_SharingUserInfo"
#include "Db/Tbl/ProfileCustomerInfo"
#include "Db/Tbl/ProfileCustomerContact"
#include "Db/Tbl/ProfileCustomerProp"
#include "Db/Tbl/ProfileCustomerTouch"
#include "Db/Tbl/ProfileCustomerTouchProp"
#include "Db/Tbl/ProfileTaskInfo"
#include "Db/Tbl/ProfileTaskAssociation"
#include "Db/Tbl/ProfileTaskProp"
#include "Db/Tbl/ProfileFolderPath"
#include "Db/Tbl/ProfileContractDates"
#include "Db/Tbl/ProfileStatusNote"
#include "Db/Tbl/ProfileMailingInfo"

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
DBPLATFORM_TABLE(DCReference)
DBPLATFORM_TABLE(DCVendor)
DBPLATFORM_TABLE(DCRecutNumber)
DBPLATFORM_TABLE(DCDownloadType)
DBPLATFORM_TABLE(DCProductVersion)
DBPLATFORM_TABLE(DCPlatform)
DBPLATFORM_TABLE(DCCategory)
DBPLATFORM_TABLE(DCSubCategory)
DBPLATFORM_TABLE(DCProduct)
DBPLATFORM_TABLE(DCPackageRepository)
DBPLATFORM_TABLE(DCPackage)
DBPLATFORM_TABLE(DCPackagePlatform)
DBPLATFORM_TABLE(DCPackageVisibility)
DBPLATFORM_TABLE(DCEntityProperty)
DBPLATFORM_TABLE(DCStoreItemCache)
DBPLATFORM_TABLE(Store_App)
DBPLATFORM_TABLE(Store_Component)
DBPLATFORM_TABLE(Store_AppComponentAssoc)
DBPLATFORM_TABLE(MDM_Policy)
DBPLATFORM_TABLE(MDM_PolicyProp)
DBPLATFORM_TABLE(MDM_ActionHistory)
DBPLATFORM_TABLE(MDM_DeviceRegistrationInfo)
DBPLATFORM_TABLE(MDM_Device)
DBPLATFORM_TABLE(MDM_DeviceProp)
DBPLATFORM_TABLE(MDM_InstalledApp)
DBPLATFORM_TABLE(MDM_InstalledAppProp)
DBPLATFORM_TABLE(App_SyncCloudFolder)
DBPLATFORM_TABLE(App_ShareUserSubscriptionMap)
DBPLATFORM_TABLE(App_SyncCloudConfig)
DBPLATFORM_TABLE(App_SyncCloudStats)
DBPLATFORM_TABLE(App_SharingUserInfo)
DBPLATFORM_TABLE(ProfileCustomerInfo)
DBPLATFORM_TABLE(ProfileCustomerContact)
DBPLATFORM_TABLE(ProfileCustomerProp)
DBPLATFORM_TABLE(ProfileCustomerTouch)
DBPLATFORM_TABLE(ProfileCustomerTouchProp)
DBPLATFORM_TABLE(ProfileTaskInfo)
DBPLATFORM_TABLE(ProfileTaskAssociation)
DBPLATFORM_TABLE(ProfileTaskProp)
DBPLATFORM_TABLE(ProfileFolderPath)
DBPLATFORM_TABLE(ProfileContractDates)
DBPLATFORM_TABLE(ProfileStatusNote)
DBPLATFORM_TABLE(ProfileMailingInfo)
