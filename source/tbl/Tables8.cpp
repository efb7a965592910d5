// Generated from schema/ (subsystems 39 to 43) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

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

namespace ZelDBRevision {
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
int DCReference() { return ZelDBCheckRevision<::DCReference>(); }
int DCVendor() { return ZelDBCheckRevision<::DCVendor>(); }
int DCRecutNumber() { return ZelDBCheckRevision<::DCRecutNumber>(); }
int DCDownloadType() { return ZelDBCheckRevision<::DCDownloadType>(); }
int DCProductVersion() { return ZelDBCheckRevision<::DCProductVersion>(); }
int DCPlatform() { return ZelDBCheckRevision<::DCPlatform>(); }
int DCCategory() { return ZelDBCheckRevision<::DCCategory>(); }
int DCSubCategory() { return ZelDBCheckRevision<::DCSubCategory>(); }
int DCProduct() { return ZelDBCheckRevision<::DCProduct>(); }
int DCPackageRepository() { return ZelDBCheckRevision<::DCPackageRepository>(); }
int DCPackage() { return ZelDBCheckRevision<::DCPackage>(); }
int DCPackagePlatform() { return ZelDBCheckRevision<::DCPackagePlatform>(); }
int DCPackageVisibility() { return ZelDBCheckRevision<::DCPackageVisibility>(); }
int DCEntityProperty() { return ZelDBCheckRevision<::DCEntityProperty>(); }
int DCStoreItemCache() { return ZelDBCheckRevision<::DCStoreItemCache>(); }
int Store_App() { return ZelDBCheckRevision<::Store_App>(); }
int Store_Component() { return ZelDBCheckRevision<::Store_Component>(); }
int Store_AppComponentAssoc() { return ZelDBCheckRevision<::Store_AppComponentAssoc>(); }
int MDM_Policy() { return ZelDBCheckRevision<::MDM_Policy>(); }
int MDM_PolicyProp() { return ZelDBCheckRevision<::MDM_PolicyProp>(); }
int MDM_ActionHistory() { return ZelDBCheckRevision<::MDM_ActionHistory>(); }
int MDM_DeviceRegistrationInfo() { return ZelDBCheckRevision<::MDM_DeviceRegistrationInfo>(); }
int MDM_Device() { return ZelDBCheckRevision<::MDM_Device>(); }
int MDM_DeviceProp() { return ZelDBCheckRevision<::MDM_DeviceProp>(); }
int MDM_InstalledApp() { return ZelDBCheckRevision<::MDM_InstalledApp>(); }
int MDM_InstalledAppProp() { return ZelDBCheckRevision<::MDM_InstalledAppProp>(); }
int App_SyncCloudFolder() { return ZelDBCheckRevision<::App_SyncCloudFolder>(); }
int App_ShareUserSubscriptionMap() { return ZelDBCheckRevision<::App_ShareUserSubscriptionMap>(); }
int App_SyncCloudConfig() { return ZelDBCheckRevision<::App_SyncCloudConfig>(); }
int App_SyncCloudStats() { return ZelDBCheckRevision<::App_SyncCloudStats>(); }
int App_SharingUserInfo() { return ZelDBCheckRevision<::App_SharingUserInfo>(); }
int ProfileCustomerInfo() { return ZelDBCheckRevision<::ProfileCustomerInfo>(); }
int ProfileCustomerContact() { return ZelDBCheckRevision<::ProfileCustomerContact>(); }
int ProfileCustomerProp() { return ZelDBCheckRevision<::ProfileCustomerProp>(); }
int ProfileCustomerTouch() { return ZelDBCheckRevision<::ProfileCustomerTouch>(); }
int ProfileCustomerTouchProp() { return ZelDBCheckRevision<::ProfileCustomerTouchProp>(); }
int ProfileTaskInfo() { return ZelDBCheckRevision<::ProfileTaskInfo>(); }
int ProfileTaskAssociation() { return ZelDBCheckRevision<::ProfileTaskAssociation>(); }
int ProfileTaskProp() { return ZelDBCheckRevision<::ProfileTaskProp>(); }
int ProfileFolderPath() { return ZelDBCheckRevision<::ProfileFolderPath>(); }
int ProfileContractDates() { return ZelDBCheckRevision<::ProfileContractDates>(); }
int ProfileStatusNote() { return ZelDBCheckRevision<::ProfileStatusNote>(); }
int ProfileMailingInfo() { return ZelDBCheckRevision<::ProfileMailingInfo>(); }
}  // namespace ZelDBRevision
