// Generated from schema/ (subsystems 12 to 18) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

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

namespace ZelDBRevision {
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
int EvMsg() { return ZelDBCheckRevision<::EvMsg>(); }
int EvParam() { return ZelDBCheckRevision<::EvParam>(); }
int EvMsgTmp() { return ZelDBCheckRevision<::EvMsgTmp>(); }
int EvParamTmp() { return ZelDBCheckRevision<::EvParamTmp>(); }
int EvParamTmp1() { return ZelDBCheckRevision<::EvParamTmp1>(); }
int EvLocales() { return ZelDBCheckRevision<::EvLocales>(); }
int EvLocaleMsgs() { return ZelDBCheckRevision<::EvLocaleMsgs>(); }
int EvLocaleMsgArgInfo() { return ZelDBCheckRevision<::EvLocaleMsgArgInfo>(); }
int EvMsgCache() { return ZelDBCheckRevision<::EvMsgCache>(); }
int EvFilterName() { return ZelDBCheckRevision<::EvFilterName>(); }
int EvFilterContent() { return ZelDBCheckRevision<::EvFilterContent>(); }
int EvMsgsToIgnoreDefault() { return ZelDBCheckRevision<::EvMsgsToIgnoreDefault>(); }
int EvMsgsToIgnoreCustom() { return ZelDBCheckRevision<::EvMsgsToIgnoreCustom>(); }
int EvCancelledOps() { return ZelDBCheckRevision<::EvCancelledOps>(); }
int ZelEvents_Response() { return ZelDBCheckRevision<::ZelEvents_Response>(); }
int EvGuiAuditTrailInfo() { return ZelDBCheckRevision<::EvGuiAuditTrailInfo>(); }
int EvGuiAuditTrailParams() { return ZelDBCheckRevision<::EvGuiAuditTrailParams>(); }
int EvGuiAuditOperation() { return ZelDBCheckRevision<::EvGuiAuditOperation>(); }
int EvGuiAuditParameter() { return ZelDBCheckRevision<::EvGuiAuditParameter>(); }
int EvGuiAuditLevel() { return ZelDBCheckRevision<::EvGuiAuditLevel>(); }
int EvGuiAuditMessage() { return ZelDBCheckRevision<::EvGuiAuditMessage>(); }
int ANalert() { return ZelDBCheckRevision<::ANalert>(); }
int ANaction() { return ZelDBCheckRevision<::ANaction>(); }
int ANalertaction() { return ZelDBCheckRevision<::ANalertaction>(); }
int ANexceptions() { return ZelDBCheckRevision<::ANexceptions>(); }
int ANextMsg() { return ZelDBCheckRevision<::ANextMsg>(); }
int ANextParam() { return ZelDBCheckRevision<::ANextParam>(); }
int ANformat() { return ZelDBCheckRevision<::ANformat>(); }
int ANalertassociation() { return ZelDBCheckRevision<::ANalertassociation>(); }
int ANalertassociationTemp() { return ZelDBCheckRevision<::ANalertassociationTemp>(); }
int ANalertNewAlertAssoc() { return ZelDBCheckRevision<::ANalertNewAlertAssoc>(); }
int NTcategory() { return ZelDBCheckRevision<::NTcategory>(); }
int NTAlertType() { return ZelDBCheckRevision<::NTAlertType>(); }
int NTcriteria() { return ZelDBCheckRevision<::NTcriteria>(); }
int NTAvailCriteria() { return ZelDBCheckRevision<::NTAvailCriteria>(); }
int NTAvailCriteriaSeverity() { return ZelDBCheckRevision<::NTAvailCriteriaSeverity>(); }
int NTalertNodeTypeMap() { return ZelDBCheckRevision<::NTalertNodeTypeMap>(); }
int NTAdvisoryMsg() { return ZelDBCheckRevision<::NTAdvisoryMsg>(); }
int NTnotificationRule() { return ZelDBCheckRevision<::NTnotificationRule>(); }
int NTSelCriteria() { return ZelDBCheckRevision<::NTSelCriteria>(); }
int NTSelCriteriaParams() { return ZelDBCheckRevision<::NTSelCriteriaParams>(); }
int NTnotificationProp() { return ZelDBCheckRevision<::NTnotificationProp>(); }
int NTDurnixEventCriteria() { return ZelDBCheckRevision<::NTDurnixEventCriteria>(); }
int NTStickyAlertsConfig() { return ZelDBCheckRevision<::NTStickyAlertsConfig>(); }
int NTnotificationUsers() { return ZelDBCheckRevision<::NTnotificationUsers>(); }
int NTnotificationGroups() { return ZelDBCheckRevision<::NTnotificationGroups>(); }
int NTnotificationExternalGroups() { return ZelDBCheckRevision<::NTnotificationExternalGroups>(); }
int NTnotificationNonYelvaneUsers() {
  return ZelDBCheckRevision<::NTnotificationNonYelvaneUsers>();
}
int NTAlertSubScriptions() { return ZelDBCheckRevision<::NTAlertSubScriptions>(); }
int NTmessageFormat() { return ZelDBCheckRevision<::NTmessageFormat>(); }
int NTRuleTokenOrdering() { return ZelDBCheckRevision<::NTRuleTokenOrdering>(); }
int NTnotificationAction() { return ZelDBCheckRevision<::NTnotificationAction>(); }
int NTnotificationTemplate() { return ZelDBCheckRevision<::NTnotificationTemplate>(); }
int NTmessageTokensForAlert() { return ZelDBCheckRevision<::NTmessageTokensForAlert>(); }
int NTAlertTokenToUrlConverter() { return ZelDBCheckRevision<::NTAlertTokenToUrlConverter>(); }
int NTQueryList() { return ZelDBCheckRevision<::NTQueryList>(); }
int NTNotificationQueryMapping() { return ZelDBCheckRevision<::NTNotificationQueryMapping>(); }
int NTQueryColumnList() { return ZelDBCheckRevision<::NTQueryColumnList>(); }
}  // namespace ZelDBRevision
