// Generated from schema/ (subsystems 12 to 18) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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
#include "Db/Tbl/evMsg"
#include "Db/Tbl/evParam"
#include "Db/Tbl/evMsgTmp"
#include "Db/Tbl/evParamTmp"
#include "Db/Tbl/evParamTmp1"
#include "Db/Tbl/evLocales"
#include "Db/Tbl/EvLocaleMsgs"
#include "Db/Tbl/EvLocaleMsgArgInfo"
#include "Db/Tbl/EvMsgCache"
#include "Db/Tbl/evFilterName"
#include "Db/Tbl/evFilterContent"
#include "Db/Tbl/EvMsgsToIgnoreDefault"
#include "Db/Tbl/EvMsgsToIgnoreCustom"
#include "Db/Tbl/EvCancelledOps"
#include "Db/Tbl/ZelEvents_Response"
#include "Db/Tbl/EvGuiAuditTrailInfo"
#include "Db/Tbl/EvGuiAuditTrailParams"
#include "Db/Tbl/EvGuiAuditOperation"
#include "Db/Tbl/EvGuiAuditParameter"
#include "Db/Tbl/EvGuiAuditLevel"
#include "Db/Tbl/EvGuiAuditMessage"
#include "Db/Tbl/ANalert"
#include "Db/Tbl/ANaction"
#include "Db/Tbl/ANalertaction"
#include "Db/Tbl/ANexceptions"
#include "Db/Tbl/ANextMsg"
#include "Db/Tbl/ANextParam"
#include "Db/Tbl/ANformat"
#include "Db/Tbl/ANalertassociation"
#include "Db/Tbl/ANalertassociationTemp"
#include "Db/Tbl/ANalertNewAlertAssoc"
#include "Db/Tbl/NTcategory"
#include "Db/Tbl/NTAlertType"
#include "Db/Tbl/NTcriteria"
#include "Db/Tbl/NTAvailCriteria"
#include "Db/Tbl/NTAvailCriteriaSeverity"
#include "Db/Tbl/NTalertNodeTypeMap"
#include "Db/Tbl/NTAdvisoryMsg"
#include "Db/Tbl/NTnotificationRule"
#include "Db/Tbl/NTSelCriteria"
#include "Db/Tbl/NTSelCriteriaParams"
#include "Db/Tbl/NTnotificationProp"
#include "Db/Tbl/NTDurnixEventCriteria"
#include "Db/Tbl/NTStickyAlertsConfig"
#include "Db/Tbl/NTnotificationUsers"
#include "Db/Tbl/NTnotificationGroups"
#include "Db/Tbl/NTnotificationExternalGroups"
#include "Db/Tbl/NTnotificationNonYelvaneUsers"
#include "Db/Tbl/NTAlertSubScriptions"
#include "Db/Tbl/NTmessageFormat"
#include "Db/Tbl/NTRuleTokenOrdering"
#include "Db/Tbl/NTnotificationAction"
#include "Db/Tbl/NTnotificationTemplate"
#include "Db/Tbl/NTmessageTokensForAlert"
#include "Db/Tbl/NTAlertTokenToUrlConverter"
#include "Db/Tbl/NTQueryList"
#include "Db/Tbl/NTNotificationQueryMapping"
#include "Db/Tbl/NTQueryColumnList"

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
DBPLATFORM_TABLE(EvMsg)
DBPLATFORM_TABLE(EvParam)
DBPLATFORM_TABLE(EvMsgTmp)
DBPLATFORM_TABLE(EvParamTmp)
DBPLATFORM_TABLE(EvParamTmp1)
DBPLATFORM_TABLE(EvLocales)
DBPLATFORM_TABLE(EvLocaleMsgs)
DBPLATFORM_TABLE(EvLocaleMsgArgInfo)
DBPLATFORM_TABLE(EvMsgCache)
DBPLATFORM_TABLE(EvFilterName)
DBPLATFORM_TABLE(EvFilterContent)
DBPLATFORM_TABLE(EvMsgsToIgnoreDefault)
DBPLATFORM_TABLE(EvMsgsToIgnoreCustom)
DBPLATFORM_TABLE(EvCancelledOps)
DBPLATFORM_TABLE(ZelEvents_Response)
DBPLATFORM_TABLE(EvGuiAuditTrailInfo)
DBPLATFORM_TABLE(EvGuiAuditTrailParams)
DBPLATFORM_TABLE(EvGuiAuditOperation)
DBPLATFORM_TABLE(EvGuiAuditParameter)
DBPLATFORM_TABLE(EvGuiAuditLevel)
DBPLATFORM_TABLE(EvGuiAuditMessage)
DBPLATFORM_TABLE(ANalert)
DBPLATFORM_TABLE(ANaction)
DBPLATFORM_TABLE(ANalertaction)
DBPLATFORM_TABLE(ANexceptions)
DBPLATFORM_TABLE(ANextMsg)
DBPLATFORM_TABLE(ANextParam)
DBPLATFORM_TABLE(ANformat)
DBPLATFORM_TABLE(ANalertassociation)
DBPLATFORM_TABLE(ANalertassociationTemp)
DBPLATFORM_TABLE(ANalertNewAlertAssoc)
DBPLATFORM_TABLE(NTcategory)
DBPLATFORM_TABLE(NTAlertType)
DBPLATFORM_TABLE(NTcriteria)
DBPLATFORM_TABLE(NTAvailCriteria)
DBPLATFORM_TABLE(NTAvailCriteriaSeverity)
DBPLATFORM_TABLE(NTalertNodeTypeMap)
DBPLATFORM_TABLE(NTAdvisoryMsg)
DBPLATFORM_TABLE(NTnotificationRule)
DBPLATFORM_TABLE(NTSelCriteria)
DBPLATFORM_TABLE(NTSelCriteriaParams)
DBPLATFORM_TABLE(NTnotificationProp)
DBPLATFORM_TABLE(NTDurnixEventCriteria)
DBPLATFORM_TABLE(NTStickyAlertsConfig)
DBPLATFORM_TABLE(NTnotificationUsers)
DBPLATFORM_TABLE(NTnotificationGroups)
DBPLATFORM_TABLE(NTnotificationExternalGroups)
DBPLATFORM_TABLE(NTnotificationNonYelvaneUsers)
DBPLATFORM_TABLE(NTAlertSubScriptions)
DBPLATFORM_TABLE(NTmessageFormat)
DBPLATFORM_TABLE(NTRuleTokenOrdering)
DBPLATFORM_TABLE(NTnotificationAction)
DBPLATFORM_TABLE(NTnotificationTemplate)
DBPLATFORM_TABLE(NTmessageTokensForAlert)
DBPLATFORM_TABLE(NTAlertTokenToUrlConverter)
DBPLATFORM_TABLE(NTQueryList)
DBPLATFORM_TABLE(NTNotificationQueryMapping)
DBPLATFORM_TABLE(NTQueryColumnList)
