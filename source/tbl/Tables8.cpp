// Generated from schema/ (subsystems 39 to 40) by tools/gen_tables.py; do not edit.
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
}  // namespace ZelDBRevision
