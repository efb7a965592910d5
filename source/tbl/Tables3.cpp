// Generated from schema/ (subsystems 11 to 15) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

#include "Db/Tbl/JMJobInfo"
#include "Db/Tbl/JMBkpJobInfo"
#include "Db/Tbl/JMBkpAttemptInfo"
#include "Db/Tbl/JMJobStreams"
#include "Db/Tbl/JMJobStreamsTemp"
#include "Db/Tbl/JMRstJobInfo"
#include "Db/Tbl/JMRstAttemptInfo"
#include "Db/Tbl/JMAdminJobInfoTable"
#include "Db/Tbl/JMAdminJobAttemptInfoTable"
#include "Db/Tbl/JMJobControlInfo"
#include "Db/Tbl/JMRegisteredPipelines"
#include "Db/Tbl/JMJobUpdateMsg"
#include "Db/Tbl/JMJobCopyInfo"
#include "Db/Tbl/JMOracleRACStreamInfo"
#include "Db/Tbl/JMOracleRACClientsUsed"
#include "Db/Tbl/JMDependencyTriggerTable"
#include "Db/Tbl/JMDependencyTable"
#include "Db/Tbl/JMCdrJobs"
#include "Db/Tbl/JMCdrAttempts"
#include "Db/Tbl/APP_MessageCacheConfig"
#include "Db/Tbl/archFile"
#include "Db/Tbl/archFileCopy"
#include "Db/Tbl/archChunk"
#include "Db/Tbl/archChunkMapping"
#include "Db/Tbl/archChunkMappingNASDedup"
#include "Db/Tbl/ArchFileCopyRegion"
#include "Db/Tbl/archFileCopyDedup"
#include "Db/Tbl/archFileSubStore"
#include "Db/Tbl/archFileSiloVolume"
#include "Db/Tbl/archChunkToSilo"
#include "Db/Tbl/archFileSizeOnMedia"
#include "Db/Tbl/archFileSizeOnMediaInstances"
#include "Db/Tbl/ArchFileSpaceReclamation"
#include "Db/Tbl/archFileOracle"
#include "Db/Tbl/archFileOracleBackupPiece"
#include "Db/Tbl/archDB2Log"
#include "Db/Tbl/archFileSAP"
#include "Db/Tbl/archFileCloudPaaS"
#include "Db/Tbl/archFileRoridezOdevi"
#include "Db/Tbl/archFileKorlinDrive"
#include "Db/Tbl/archVSAAppAFLink"
#include "Db/Tbl/archAppCopyToBeAged"
#include "Db/Tbl/archMagAFToBeAged"
#include "Db/Tbl/archJobCopyToBeAged"
#include "Db/Tbl/archJobCopyExtended"
#include "Db/Tbl/archSQLJobCopyToBeRetained"
#include "Db/Tbl/archForeignJobCopyToDelete"
#include "Db/Tbl/archFailedKilledJobInfo"
#include "Db/Tbl/archDAAlertInfo"
#include "Db/Tbl/archChunkDDBDrop"
#include "Db/Tbl/archFilePruningLogs"
#include "Db/Tbl/archFileCopyPruningLogs"
#include "Db/Tbl/archFileSIDBKeysPruningLogs"
#include "Db/Tbl/archChunkPruningLogs"
#include "Db/Tbl/archChunkMappingPruningLogs"
#include "Db/Tbl/IdxPool"
#include "Db/Tbl/IdxCache"
#include "Db/Tbl/IdxAccessPath"
#include "Db/Tbl/IdxSIDBStore"
#include "Db/Tbl/IdxSIDBSubStore"
#include "Db/Tbl/IdxSIDBStorePruningLogs"
#include "Db/Tbl/IdxSIDBSubStoreStateHistory"
#include "Db/Tbl/IdxSIDBRecoveryHistory"
#include "Db/Tbl/IdxSIDBSubStoreBackupInfo"
#include "Db/Tbl/IdxSIDBUsageHistory"
#include "Db/Tbl/IdxSIDBResyncHistory"
#include "Db/Tbl/MMMountPathToDDBMediaAgent"
#include "Db/Tbl/DeDupPerformanaceAnomaly"
#include "Db/Tbl/App_IndexDBInfo"
#include "Db/Tbl/App_IndexCheckpointInfo"
#include "Db/Tbl/archIndexingAgedTemp"
#include "Db/Tbl/archIndexingAged"
#include "Db/Tbl/IdxDbState"
#include "Db/Tbl/IdxServerLoad"
#include "Db/Tbl/IdxServerMigrations"
#include "Db/Tbl/IdxCacheStats"
#include "Db/Tbl/IdxV2AppTypes"
#include "Db/Tbl/MorvaneDatastoreProp"
#include "Db/Tbl/archChunkToCopy"
#include "Db/Tbl/archChunkToCopyHistory"
#include "Db/Tbl/archChunkSegment"
#include "Db/Tbl/archChunkToCopyDSA"
#include "Db/Tbl/archAddToBeCopiedAfilesBatchDetails"
#include "Db/Tbl/archChunkToVerify"
#include "Db/Tbl/archChunkToVerifyHistory"
#include "Db/Tbl/archChunkToVerifyMPToMAMap"
#include "Db/Tbl/archChunkSkipped"
#include "Db/Tbl/archFileMarkedForRecopy"
#include "Db/Tbl/archChunkToSyncDDB"
#include "Db/Tbl/archChunkToSyncDDBHistory"
#include "Db/Tbl/ArchChunkToReplicate"
#include "Db/Tbl/ArchChunkToVerify2"
#include "Db/Tbl/ArchChunkToSF"
#include "Db/Tbl/archChunkToReplicateFirstFullOnStore"
#include "Db/Tbl/ArchJobStreamStatus"
#include "Db/Tbl/archChunkToVerify2SegmentTable"
#include "Db/Tbl/ArchChunkToSFSegmentTable"
#include "Db/Tbl/ArchChunkToSFArchFiles"
#include "Db/Tbl/ArchChunkToRecoverDDB"
#include "Db/Tbl/archChunkToRecoverDDBBatchDetails"
#include "Db/Tbl/ArchChunkToRecoverDDBSegmentTable"
#include "Db/Tbl/ArchChunkToRecoverDDBFailedChunks"
#include "Db/Tbl/schedTemplate"
#include "Db/Tbl/schedTemplateInstance"
#include "Db/Tbl/schedule"
#include "Db/Tbl/SchedHoliday"
#include "Db/Tbl/SchedConvertedSchedules"
#include "Db/Tbl/SchedBackupTask"
#include "Db/Tbl/SchedBackupTaskOptions"
#include "Db/Tbl/SchedAppZIPWorkFlow"
#include "Db/Tbl/SchedBackupFiles"
#include "Db/Tbl/SchedRestoreTask"
#include "Db/Tbl/SchedRestoreTaskOptions"
#include "Db/Tbl/SchedRestoreFiles"
#include "Db/Tbl/SchedRestoreSearchTask"
#include "Db/Tbl/SchedRestoreSearchFiles"
#include "Db/Tbl/SchedSearchRestoreXML"
#include "Db/Tbl/SchedRestoreSearchFilesOrder"
#include "Db/Tbl/SchedAdminTask"
#include "Db/Tbl/SchedAdminParam"
#include "Db/Tbl/SchedReportAdminParam"
#include "Db/Tbl/SchedAdminComplianceTask"
#include "Db/Tbl/SchedAdminComplianceOptions"
#include "Db/Tbl/SchedAdminComplianceXMLOptions"

namespace ZelDBRevision {
int JMJobInfo() { return ZelDBCheckRevision<::JMJobInfo>(); }
int JMBkpJobInfo() { return ZelDBCheckRevision<::JMBkpJobInfo>(); }
int JMBkpAttemptInfo() { return ZelDBCheckRevision<::JMBkpAttemptInfo>(); }
int JMJobStreams() { return ZelDBCheckRevision<::JMJobStreams>(); }
int JMJobStreamsTemp() { return ZelDBCheckRevision<::JMJobStreamsTemp>(); }
int JMRstJobInfo() { return ZelDBCheckRevision<::JMRstJobInfo>(); }
int JMRstAttemptInfo() { return ZelDBCheckRevision<::JMRstAttemptInfo>(); }
int JMAdminJobInfoTable() { return ZelDBCheckRevision<::JMAdminJobInfoTable>(); }
int JMAdminJobAttemptInfoTable() { return ZelDBCheckRevision<::JMAdminJobAttemptInfoTable>(); }
int JMJobControlInfo() { return ZelDBCheckRevision<::JMJobControlInfo>(); }
int JMRegisteredPipelines() { return ZelDBCheckRevision<::JMRegisteredPipelines>(); }
int JMJobUpdateMsg() { return ZelDBCheckRevision<::JMJobUpdateMsg>(); }
int JMJobCopyInfo() { return ZelDBCheckRevision<::JMJobCopyInfo>(); }
int JMOracleRACStreamInfo() { return ZelDBCheckRevision<::JMOracleRACStreamInfo>(); }
int JMOracleRACClientsUsed() { return ZelDBCheckRevision<::JMOracleRACClientsUsed>(); }
int JMDependencyTriggerTable() { return ZelDBCheckRevision<::JMDependencyTriggerTable>(); }
int JMDependencyTable() { return ZelDBCheckRevision<::JMDependencyTable>(); }
int JMCdrJobs() { return ZelDBCheckRevision<::JMCdrJobs>(); }
int JMCdrAttempts() { return ZelDBCheckRevision<::JMCdrAttempts>(); }
int APP_MessageCacheConfig() { return ZelDBCheckRevision<::APP_MessageCacheConfig>(); }
int ArchFile() { return ZelDBCheckRevision<::ArchFile>(); }
int ArchFileCopy() { return ZelDBCheckRevision<::ArchFileCopy>(); }
int ArchChunk() { return ZelDBCheckRevision<::ArchChunk>(); }
int ArchChunkMapping() { return ZelDBCheckRevision<::ArchChunkMapping>(); }
int ArchChunkMappingNASDedup() { return ZelDBCheckRevision<::ArchChunkMappingNASDedup>(); }
int ArchFileCopyRegion() { return ZelDBCheckRevision<::ArchFileCopyRegion>(); }
int ArchFileCopyDedup() { return ZelDBCheckRevision<::ArchFileCopyDedup>(); }
int ArchFileSubStore() { return ZelDBCheckRevision<::ArchFileSubStore>(); }
int ArchFileSiloVolume() { return ZelDBCheckRevision<::ArchFileSiloVolume>(); }
int ArchChunkToSilo() { return ZelDBCheckRevision<::ArchChunkToSilo>(); }
int ArchFileSizeOnMedia() { return ZelDBCheckRevision<::ArchFileSizeOnMedia>(); }
int ArchFileSizeOnMediaInstances() { return ZelDBCheckRevision<::ArchFileSizeOnMediaInstances>(); }
int ArchFileSpaceReclamation() { return ZelDBCheckRevision<::ArchFileSpaceReclamation>(); }
int ArchFileOracle() { return ZelDBCheckRevision<::ArchFileOracle>(); }
int ArchFileOracleBackupPiece() { return ZelDBCheckRevision<::ArchFileOracleBackupPiece>(); }
int ArchDB2Log() { return ZelDBCheckRevision<::ArchDB2Log>(); }
int ArchFileSAP() { return ZelDBCheckRevision<::ArchFileSAP>(); }
int ArchFileCloudPaaS() { return ZelDBCheckRevision<::ArchFileCloudPaaS>(); }
int ArchFileRoridezOdevi() { return ZelDBCheckRevision<::ArchFileRoridezOdevi>(); }
int ArchFileKorlinDrive() { return ZelDBCheckRevision<::ArchFileKorlinDrive>(); }
int ArchVSAAppAFLink() { return ZelDBCheckRevision<::ArchVSAAppAFLink>(); }
int ArchAppCopyToBeAged() { return ZelDBCheckRevision<::ArchAppCopyToBeAged>(); }
int ArchMagAFToBeAged() { return ZelDBCheckRevision<::ArchMagAFToBeAged>(); }
int ArchJobCopyToBeAged() { return ZelDBCheckRevision<::ArchJobCopyToBeAged>(); }
int ArchJobCopyExtended() { return ZelDBCheckRevision<::ArchJobCopyExtended>(); }
int ArchSQLJobCopyToBeRetained() { return ZelDBCheckRevision<::ArchSQLJobCopyToBeRetained>(); }
int ArchForeignJobCopyToDelete() { return ZelDBCheckRevision<::ArchForeignJobCopyToDelete>(); }
int ArchFailedKilledJobInfo() { return ZelDBCheckRevision<::ArchFailedKilledJobInfo>(); }
int ArchDAAlertInfo() { return ZelDBCheckRevision<::ArchDAAlertInfo>(); }
int ArchChunkDDBDrop() { return ZelDBCheckRevision<::ArchChunkDDBDrop>(); }
int ArchFilePruningLogs() { return ZelDBCheckRevision<::ArchFilePruningLogs>(); }
int ArchFileCopyPruningLogs() { return ZelDBCheckRevision<::ArchFileCopyPruningLogs>(); }
int ArchFileSIDBKeysPruningLogs() { return ZelDBCheckRevision<::ArchFileSIDBKeysPruningLogs>(); }
int ArchChunkPruningLogs() { return ZelDBCheckRevision<::ArchChunkPruningLogs>(); }
int ArchChunkMappingPruningLogs() { return ZelDBCheckRevision<::ArchChunkMappingPruningLogs>(); }
int IdxPool() { return ZelDBCheckRevision<::IdxPool>(); }
int IdxCache() { return ZelDBCheckRevision<::IdxCache>(); }
int IdxAccessPath() { return ZelDBCheckRevision<::IdxAccessPath>(); }
int IdxSIDBStore() { return ZelDBCheckRevision<::IdxSIDBStore>(); }
int IdxSIDBSubStore() { return ZelDBCheckRevision<::IdxSIDBSubStore>(); }
int IdxSIDBStorePruningLogs() { return ZelDBCheckRevision<::IdxSIDBStorePruningLogs>(); }
int IdxSIDBSubStoreStateHistory() { return ZelDBCheckRevision<::IdxSIDBSubStoreStateHistory>(); }
int IdxSIDBRecoveryHistory() { return ZelDBCheckRevision<::IdxSIDBRecoveryHistory>(); }
int IdxSIDBSubStoreBackupInfo() { return ZelDBCheckRevision<::IdxSIDBSubStoreBackupInfo>(); }
int IdxSIDBUsageHistory() { return ZelDBCheckRevision<::IdxSIDBUsageHistory>(); }
int IdxSIDBResyncHistory() { return ZelDBCheckRevision<::IdxSIDBResyncHistory>(); }
int MMMountPathToDDBMediaAgent() { return ZelDBCheckRevision<::MMMountPathToDDBMediaAgent>(); }
int DeDupPerformanaceAnomaly() { return ZelDBCheckRevision<::DeDupPerformanaceAnomaly>(); }
int App_IndexDBInfo() { return ZelDBCheckRevision<::App_IndexDBInfo>(); }
int App_IndexCheckpointInfo() { return ZelDBCheckRevision<::App_IndexCheckpointInfo>(); }
int ArchIndexingAgedTemp() { return ZelDBCheckRevision<::ArchIndexingAgedTemp>(); }
int ArchIndexingAged() { return ZelDBCheckRevision<::ArchIndexingAged>(); }
int IdxDbState() { return ZelDBCheckRevision<::IdxDbState>(); }
int IdxServerLoad() { return ZelDBCheckRevision<::IdxServerLoad>(); }
int IdxServerMigrations() { return ZelDBCheckRevision<::IdxServerMigrations>(); }
int IdxCacheStats() { return ZelDBCheckRevision<::IdxCacheStats>(); }
int IdxV2AppTypes() { return ZelDBCheckRevision<::IdxV2AppTypes>(); }
int MorvaneDatastoreProp() { return ZelDBCheckRevision<::MorvaneDatastoreProp>(); }
int ArchChunkToCopy() { return ZelDBCheckRevision<::ArchChunkToCopy>(); }
int ArchChunkToCopyHistory() { return ZelDBCheckRevision<::ArchChunkToCopyHistory>(); }
int ArchChunkSegment() { return ZelDBCheckRevision<::ArchChunkSegment>(); }
int ArchChunkToCopyDSA() { return ZelDBCheckRevision<::ArchChunkToCopyDSA>(); }
int ArchAddToBeCopiedAfilesBatchDetails() {
  return ZelDBCheckRevision<::ArchAddToBeCopiedAfilesBatchDetails>();
}
int ArchChunkToVerify() { return ZelDBCheckRevision<::ArchChunkToVerify>(); }
int ArchChunkToVerifyHistory() { return ZelDBCheckRevision<::ArchChunkToVerifyHistory>(); }
int ArchChunkToVerifyMPToMAMap() { return ZelDBCheckRevision<::ArchChunkToVerifyMPToMAMap>(); }
int ArchChunkSkipped() { return ZelDBCheckRevision<::ArchChunkSkipped>(); }
int ArchFileMarkedForRecopy() { return ZelDBCheckRevision<::ArchFileMarkedForRecopy>(); }
int ArchChunkToSyncDDB() { return ZelDBCheckRevision<::ArchChunkToSyncDDB>(); }
int ArchChunkToSyncDDBHistory() { return ZelDBCheckRevision<::ArchChunkToSyncDDBHistory>(); }
int ArchChunkToReplicate() { return ZelDBCheckRevision<::ArchChunkToReplicate>(); }
int ArchChunkToVerify2() { return ZelDBCheckRevision<::ArchChunkToVerify2>(); }
int ArchChunkToSF() { return ZelDBCheckRevision<::ArchChunkToSF>(); }
int ArchChunkToReplicateFirstFullOnStore() {
  return ZelDBCheckRevision<::ArchChunkToReplicateFirstFullOnStore>();
}
int ArchJobStreamStatus() { return ZelDBCheckRevision<::ArchJobStreamStatus>(); }
int ArchChunkToVerify2SegmentTable() {
  return ZelDBCheckRevision<::ArchChunkToVerify2SegmentTable>();
}
int ArchChunkToSFSegmentTable() { return ZelDBCheckRevision<::ArchChunkToSFSegmentTable>(); }
int ArchChunkToSFArchFiles() { return ZelDBCheckRevision<::ArchChunkToSFArchFiles>(); }
int ArchChunkToRecoverDDB() { return ZelDBCheckRevision<::ArchChunkToRecoverDDB>(); }
int ArchChunkToRecoverDDBBatchDetails() {
  return ZelDBCheckRevision<::ArchChunkToRecoverDDBBatchDetails>();
}
int ArchChunkToRecoverDDBSegmentTable() {
  return ZelDBCheckRevision<::ArchChunkToRecoverDDBSegmentTable>();
}
int ArchChunkToRecoverDDBFailedChunks() {
  return ZelDBCheckRevision<::ArchChunkToRecoverDDBFailedChunks>();
}
int SchedTemplate() { return ZelDBCheckRevision<::SchedTemplate>(); }
int SchedTemplateInstance() { return ZelDBCheckRevision<::SchedTemplateInstance>(); }
int Schedule() { return ZelDBCheckRevision<::Schedule>(); }
int SchedHoliday() { return ZelDBCheckRevision<::SchedHoliday>(); }
int SchedConvertedSchedules() { return ZelDBCheckRevision<::SchedConvertedSchedules>(); }
int SchedBackupTask() { return ZelDBCheckRevision<::SchedBackupTask>(); }
int SchedBackupTaskOptions() { return ZelDBCheckRevision<::SchedBackupTaskOptions>(); }
int SchedAppZIPWorkFlow() { return ZelDBCheckRevision<::SchedAppZIPWorkFlow>(); }
int SchedBackupFiles() { return ZelDBCheckRevision<::SchedBackupFiles>(); }
int SchedRestoreTask() { return ZelDBCheckRevision<::SchedRestoreTask>(); }
int SchedRestoreTaskOptions() { return ZelDBCheckRevision<::SchedRestoreTaskOptions>(); }
int SchedRestoreFiles() { return ZelDBCheckRevision<::SchedRestoreFiles>(); }
int SchedRestoreSearchTask() { return ZelDBCheckRevision<::SchedRestoreSearchTask>(); }
int SchedRestoreSearchFiles() { return ZelDBCheckRevision<::SchedRestoreSearchFiles>(); }
int SchedSearchRestoreXML() { return ZelDBCheckRevision<::SchedSearchRestoreXML>(); }
int SchedRestoreSearchFilesOrder() { return ZelDBCheckRevision<::SchedRestoreSearchFilesOrder>(); }
int SchedAdminTask() { return ZelDBCheckRevision<::SchedAdminTask>(); }
int SchedAdminParam() { return ZelDBCheckRevision<::SchedAdminParam>(); }
int SchedReportAdminParam() { return ZelDBCheckRevision<::SchedReportAdminParam>(); }
int SchedAdminComplianceTask() { return ZelDBCheckRevision<::SchedAdminComplianceTask>(); }
int SchedAdminComplianceOptions() { return ZelDBCheckRevision<::SchedAdminComplianceOptions>(); }
int SchedAdminComplianceXMLOptions() {
  return ZelDBCheckRevision<::SchedAdminComplianceXMLOptions>();
}
}  // namespace ZelDBRevision
