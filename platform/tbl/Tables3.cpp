// Generated from schema/ (subsystems 11 to 15) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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

DBPLATFORM_TABLE(JMJobInfo)
DBPLATFORM_TABLE(JMBkpJobInfo)
DBPLATFORM_TABLE(JMBkpAttemptInfo)
DBPLATFORM_TABLE(JMJobStreams)
DBPLATFORM_TABLE(JMJobStreamsTemp)
DBPLATFORM_TABLE(JMRstJobInfo)
DBPLATFORM_TABLE(JMRstAttemptInfo)
DBPLATFORM_TABLE(JMAdminJobInfoTable)
DBPLATFORM_TABLE(JMAdminJobAttemptInfoTable)
DBPLATFORM_TABLE(JMJobControlInfo)
DBPLATFORM_TABLE(JMRegisteredPipelines)
DBPLATFORM_TABLE(JMJobUpdateMsg)
DBPLATFORM_TABLE(JMJobCopyInfo)
DBPLATFORM_TABLE(JMOracleRACStreamInfo)
DBPLATFORM_TABLE(JMOracleRACClientsUsed)
DBPLATFORM_TABLE(JMDependencyTriggerTable)
DBPLATFORM_TABLE(JMDependencyTable)
DBPLATFORM_TABLE(JMCdrJobs)
DBPLATFORM_TABLE(JMCdrAttempts)
DBPLATFORM_TABLE(APP_MessageCacheConfig)
DBPLATFORM_TABLE(ArchFile)
DBPLATFORM_TABLE(ArchFileCopy)
DBPLATFORM_TABLE(ArchChunk)
DBPLATFORM_TABLE(ArchChunkMapping)
DBPLATFORM_TABLE(ArchChunkMappingNASDedup)
DBPLATFORM_TABLE(ArchFileCopyRegion)
DBPLATFORM_TABLE(ArchFileCopyDedup)
DBPLATFORM_TABLE(ArchFileSubStore)
DBPLATFORM_TABLE(ArchFileSiloVolume)
DBPLATFORM_TABLE(ArchChunkToSilo)
DBPLATFORM_TABLE(ArchFileSizeOnMedia)
DBPLATFORM_TABLE(ArchFileSizeOnMediaInstances)
DBPLATFORM_TABLE(ArchFileSpaceReclamation)
DBPLATFORM_TABLE(ArchFileOracle)
DBPLATFORM_TABLE(ArchFileOracleBackupPiece)
DBPLATFORM_TABLE(ArchDB2Log)
DBPLATFORM_TABLE(ArchFileSAP)
DBPLATFORM_TABLE(ArchFileCloudPaaS)
DBPLATFORM_TABLE(ArchFileRoridezOdevi)
DBPLATFORM_TABLE(ArchFileKorlinDrive)
DBPLATFORM_TABLE(ArchVSAAppAFLink)
DBPLATFORM_TABLE(ArchAppCopyToBeAged)
DBPLATFORM_TABLE(ArchMagAFToBeAged)
DBPLATFORM_TABLE(ArchJobCopyToBeAged)
DBPLATFORM_TABLE(ArchJobCopyExtended)
DBPLATFORM_TABLE(ArchSQLJobCopyToBeRetained)
DBPLATFORM_TABLE(ArchForeignJobCopyToDelete)
DBPLATFORM_TABLE(ArchFailedKilledJobInfo)
DBPLATFORM_TABLE(ArchDAAlertInfo)
DBPLATFORM_TABLE(ArchChunkDDBDrop)
DBPLATFORM_TABLE(ArchFilePruningLogs)
DBPLATFORM_TABLE(ArchFileCopyPruningLogs)
DBPLATFORM_TABLE(ArchFileSIDBKeysPruningLogs)
DBPLATFORM_TABLE(ArchChunkPruningLogs)
DBPLATFORM_TABLE(ArchChunkMappingPruningLogs)
DBPLATFORM_TABLE(IdxPool)
DBPLATFORM_TABLE(IdxCache)
DBPLATFORM_TABLE(IdxAccessPath)
DBPLATFORM_TABLE(IdxSIDBStore)
DBPLATFORM_TABLE(IdxSIDBSubStore)
DBPLATFORM_TABLE(IdxSIDBStorePruningLogs)
DBPLATFORM_TABLE(IdxSIDBSubStoreStateHistory)
DBPLATFORM_TABLE(IdxSIDBRecoveryHistory)
DBPLATFORM_TABLE(IdxSIDBSubStoreBackupInfo)
DBPLATFORM_TABLE(IdxSIDBUsageHistory)
DBPLATFORM_TABLE(IdxSIDBResyncHistory)
DBPLATFORM_TABLE(MMMountPathToDDBMediaAgent)
DBPLATFORM_TABLE(DeDupPerformanaceAnomaly)
DBPLATFORM_TABLE(App_IndexDBInfo)
DBPLATFORM_TABLE(App_IndexCheckpointInfo)
DBPLATFORM_TABLE(ArchIndexingAgedTemp)
DBPLATFORM_TABLE(ArchIndexingAged)
DBPLATFORM_TABLE(IdxDbState)
DBPLATFORM_TABLE(IdxServerLoad)
DBPLATFORM_TABLE(IdxServerMigrations)
DBPLATFORM_TABLE(IdxCacheStats)
DBPLATFORM_TABLE(IdxV2AppTypes)
DBPLATFORM_TABLE(MorvaneDatastoreProp)
DBPLATFORM_TABLE(ArchChunkToCopy)
DBPLATFORM_TABLE(ArchChunkToCopyHistory)
DBPLATFORM_TABLE(ArchChunkSegment)
DBPLATFORM_TABLE(ArchChunkToCopyDSA)
DBPLATFORM_TABLE(ArchAddToBeCopiedAfilesBatchDetails)
DBPLATFORM_TABLE(ArchChunkToVerify)
DBPLATFORM_TABLE(ArchChunkToVerifyHistory)
DBPLATFORM_TABLE(ArchChunkToVerifyMPToMAMap)
DBPLATFORM_TABLE(ArchChunkSkipped)
DBPLATFORM_TABLE(ArchFileMarkedForRecopy)
DBPLATFORM_TABLE(ArchChunkToSyncDDB)
DBPLATFORM_TABLE(ArchChunkToSyncDDBHistory)
DBPLATFORM_TABLE(ArchChunkToReplicate)
DBPLATFORM_TABLE(ArchChunkToVerify2)
DBPLATFORM_TABLE(ArchChunkToSF)
DBPLATFORM_TABLE(ArchChunkToReplicateFirstFullOnStore)
DBPLATFORM_TABLE(ArchJobStreamStatus)
DBPLATFORM_TABLE(ArchChunkToVerify2SegmentTable)
DBPLATFORM_TABLE(ArchChunkToSFSegmentTable)
DBPLATFORM_TABLE(ArchChunkToSFArchFiles)
DBPLATFORM_TABLE(ArchChunkToRecoverDDB)
DBPLATFORM_TABLE(ArchChunkToRecoverDDBBatchDetails)
DBPLATFORM_TABLE(ArchChunkToRecoverDDBSegmentTable)
DBPLATFORM_TABLE(ArchChunkToRecoverDDBFailedChunks)
DBPLATFORM_TABLE(SchedTemplate)
DBPLATFORM_TABLE(SchedTemplateInstance)
DBPLATFORM_TABLE(Schedule)
DBPLATFORM_TABLE(SchedHoliday)
DBPLATFORM_TABLE(SchedConvertedSchedules)
DBPLATFORM_TABLE(SchedBackupTask)
DBPLATFORM_TABLE(SchedBackupTaskOptions)
DBPLATFORM_TABLE(SchedAppZIPWorkFlow)
DBPLATFORM_TABLE(SchedBackupFiles)
DBPLATFORM_TABLE(SchedRestoreTask)
DBPLATFORM_TABLE(SchedRestoreTaskOptions)
DBPLATFORM_TABLE(SchedRestoreFiles)
DBPLATFORM_TABLE(SchedRestoreSearchTask)
DBPLATFORM_TABLE(SchedRestoreSearchFiles)
DBPLATFORM_TABLE(SchedSearchRestoreXML)
DBPLATFORM_TABLE(SchedRestoreSearchFilesOrder)
DBPLATFORM_TABLE(SchedAdminTask)
DBPLATFORM_TABLE(SchedAdminParam)
DBPLATFORM_TABLE(SchedReportAdminParam)
DBPLATFORM_TABLE(SchedAdminComplianceTask)
DBPLATFORM_TABLE(SchedAdminComplianceOptions)
DBPLATFORM_TABLE(SchedAdminComplianceXMLOptions)
