// Generated from schema/ (subsystems 6 to 10) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

#include "Db/Tbl/APP_ScReplicationPair"
#include "Db/Tbl/APP_RefCopyRefTime"
#include "Db/Tbl/APP_ZIPWorkFlowName"
#include "Db/Tbl/APP_ZIPWorkFlow"
#include "Db/Tbl/APP_OracleRacInstance"
#include "Db/Tbl/AddInSessionInfo"
#include "Db/Tbl/APP_MailBoxDelegates"
#include "Db/Tbl/APP_MailBoxUsages"
#include "Db/Tbl/App_Sites"
#include "Db/Tbl/APP_InstanceMappingDistributedIDA"
#include "Db/Tbl/APP_GreenPlumAssociation"
#include "Db/Tbl/APP_HadoopAssociation"
#include "Db/Tbl/APP_CassandraNodeProps"
#include "Db/Tbl/APP_MongoDbAssociation"
#include "Db/Tbl/APP_RDSSubclientContentMap"
#include "Db/Tbl/APP_MaskingPolicy"
#include "Db/Tbl/APP_LiveBrowseRecoveryPoints"
#include "Db/Tbl/APP_DCvolInfo"
#include "Db/Tbl/APP_FSDM_Worklist"
#include "Db/Tbl/App_KorlinDriveAssociation"
#include "Db/Tbl/APP_WemblaExportProps"
#include "Db/Tbl/APP_WemblaVSAExportProps"
#include "Db/Tbl/archGroup"
#include "Db/Tbl/archGroupCopy"
#include "Db/Tbl/archTask"
#include "Db/Tbl/archStream"
#include "Db/Tbl/archAgingRule"
#include "Db/Tbl/archAgingRuleExtended"
#include "Db/Tbl/archAppCopyAgingRule"
#include "Db/Tbl/archAppCopyAgingRuleExtended"
#include "Db/Tbl/archSelectiveCopy"
#include "Db/Tbl/archCopyMediaRefreshProp"
#include "Db/Tbl/archMaterializeSnapshotProp"
#include "Db/Tbl/ArchDeferredCatalogProp"
#include "Db/Tbl/archGroupMiningProp"
#include "Db/Tbl/ArchGroupCopyCoreHistory"
#include "Db/Tbl/ArchGroupCoreHistory"
#include "Db/Tbl/JMMAPipeLineHistory"
#include "Db/Tbl/archGroupToApp"
#include "Db/Tbl/archCopyToApp"
#include "Db/Tbl/archCopyToGlobalPolicy"
#include "Db/Tbl/archSubclientCopyDDBMap"
#include "Db/Tbl/archCopySIDBStore"
#include "Db/Tbl/ArchCopyAppRegionMap"
#include "Db/Tbl/ArchEncKeyProvider"
#include "Db/Tbl/ArchEncKeyProviderAssoc"
#include "Db/Tbl/ArchCopyEncProperties"
#include "Db/Tbl/ArchCompanyEncProperties"
#include "Db/Tbl/ArchMasterKeyToRevoke"
#include "Db/Tbl/ArchEncKeys"
#include "Db/Tbl/archFileSIDBKeys"
#include "Db/Tbl/MMHost"
#include "Db/Tbl/MMLibraryType"
#include "Db/Tbl/MMLibrary"
#include "Db/Tbl/MMDriveType"
#include "Db/Tbl/MMDrive"
#include "Db/Tbl/MMDriveController"
#include "Db/Tbl/MMLibraryController"
#include "Db/Tbl/MMBay"
#include "Db/Tbl/MMSlot"
#include "Db/Tbl/MMMasterPool"
#include "Db/Tbl/MMDrivePool"
#include "Db/Tbl/MMNDMPHostInfo"
#include "Db/Tbl/MMCopyManager"
#include "Db/Tbl/MMCopyManagerCtrl"
#include "Db/Tbl/MMConfigs"
#include "Db/Tbl/MMConfigCategory"
#include "Db/Tbl/MMEntityProp"
#include "Db/Tbl/MMLibraryHostInfo"
#include "Db/Tbl/MMScmInfo"
#include "Db/Tbl/MMInventoryParams"
#include "Db/Tbl/MMCenteraInfo"
#include "Db/Tbl/MMCenteraAccessNode"
#include "Db/Tbl/MMTmpDriveConfig"
#include "Db/Tbl/MMTmpSlotConfig"
#include "Db/Tbl/MMMediaType"
#include "Db/Tbl/MMRecordingFormats"
#include "Db/Tbl/MMRecFmtMedTyp"
#include "Db/Tbl/MMMedia"
#include "Db/Tbl/MMMediaSide"
#include "Db/Tbl/MMMediaGroup"
#include "Db/Tbl/MMVolume"
#include "Db/Tbl/MMDeletedAF"
#include "Db/Tbl/MMMountPath"
#include "Db/Tbl/MMMagLibFADTaskInfo"
#include "Db/Tbl/APP_SubclientToMountpathMapping"
#include "Db/Tbl/MMDataPath"
#include "Db/Tbl/APP_AppToDataPath"
#include "Db/Tbl/MMSpareGroup"
#include "Db/Tbl/MMBarCodePatterns"
#include "Db/Tbl/MMBarCodePatternConditions"
#include "Db/Tbl/MMSpareGroupToPatterns"
#include "Db/Tbl/MMContainer"
#include "Db/Tbl/MMExportLocation"
#include "Db/Tbl/MMTapeCatalogJobInfo"
#include "Db/Tbl/MMDevice"
#include "Db/Tbl/MMDeviceController"
#include "Db/Tbl/MMMountPathToStorageDevice"
#include "Db/Tbl/RKMDevicePathAnswers"
#include "Db/Tbl/App_DistributedStorage"
#include "Db/Tbl/App_DistributedStorageProp"
#include "Db/Tbl/MMSDSStoragePool"
#include "Db/Tbl/MMMountPathToDistributedStorage"
#include "Db/Tbl/JMJobStats"
#include "Db/Tbl/JMJobDataLink"
#include "Db/Tbl/JMVSAAppJobLink"
#include "Db/Tbl/JMJobTaskLink"
#include "Db/Tbl/JMSaveBkpJob"
#include "Db/Tbl/JMBkpStats"
#include "Db/Tbl/JMBkpAtmptStats"
#include "Db/Tbl/JMRestoreStats"
#include "Db/Tbl/JMRestoreAtmptStats"
#include "Db/Tbl/JMStubRecallJobs"
#include "Db/Tbl/JMAdminJobStatsTable"
#include "Db/Tbl/JMAdminJobAttemptStatsTable"
#include "Db/Tbl/JMAdminInfoMgmtStats"
#include "Db/Tbl/JMCompliancePolicyQualifiedJobs"
#include "Db/Tbl/JMOpTable"
#include "Db/Tbl/JMPhase"
#include "Db/Tbl/JMJobOperationNames"
#include "Db/Tbl/JMJobStateNames"
#include "Db/Tbl/JMJobStatusNames"
#include "Db/Tbl/JMBackupLevelNames"
#include "Db/Tbl/JMJobStatusColors"
#include "Db/Tbl/JMFailureReasonMsg"
#include "Db/Tbl/JMFailureReasonMsgParam"
#include "Db/Tbl/JMFailureReasonMsgParamTmp"
#include "Db/Tbl/JMFailureReasonLocaleMsgCache"
#include "Db/Tbl/JMJobOptions"
#include "Db/Tbl/JMMisc"
#include "Db/Tbl/JMJobDataStats"
#include "Db/Tbl/JMDataCopiedStatsTable"
#include "Db/Tbl/JMJobSnapshotStats"
#include "Db/Tbl/JMJobSnapDeferredCatalogStats"
#include "Db/Tbl/JMJobMiningStats"
#include "Db/Tbl/JMJobAction"
#include "Db/Tbl/JMSchedulerRunOptions"
#include "Db/Tbl/JMSchedulerRunEntities"
#include "Db/Tbl/JMJobWF"
#include "Db/Tbl/JMPreparedJob"
#include "Db/Tbl/JMReferenceCopy"
#include "Db/Tbl/JMReferenceCopyJobStats"

namespace ZelDBRevision {
int APP_ScReplicationPair() { return ZelDBCheckRevision<::APP_ScReplicationPair>(); }
int APP_RefCopyRefTime() { return ZelDBCheckRevision<::APP_RefCopyRefTime>(); }
int APP_ZIPWorkFlowName() { return ZelDBCheckRevision<::APP_ZIPWorkFlowName>(); }
int APP_ZIPWorkFlow() { return ZelDBCheckRevision<::APP_ZIPWorkFlow>(); }
int APP_OracleRacInstance() { return ZelDBCheckRevision<::APP_OracleRacInstance>(); }
int AddInSessionInfo() { return ZelDBCheckRevision<::AddInSessionInfo>(); }
int APP_MailBoxDelegates() { return ZelDBCheckRevision<::APP_MailBoxDelegates>(); }
int APP_MailBoxUsages() { return ZelDBCheckRevision<::APP_MailBoxUsages>(); }
int App_Sites() { return ZelDBCheckRevision<::App_Sites>(); }
int APP_InstanceMappingDistributedIDA() {
  return ZelDBCheckRevision<::APP_InstanceMappingDistributedIDA>();
}
int APP_GreenPlumAssociation() { return ZelDBCheckRevision<::APP_GreenPlumAssociation>(); }
int APP_HadoopAssociation() { return ZelDBCheckRevision<::APP_HadoopAssociation>(); }
int APP_CassandraNodeProps() { return ZelDBCheckRevision<::APP_CassandraNodeProps>(); }
int APP_MongoDbAssociation() { return ZelDBCheckRevision<::APP_MongoDbAssociation>(); }
int APP_RDSSubclientContentMap() { return ZelDBCheckRevision<::APP_RDSSubclientContentMap>(); }
int APP_MaskingPolicy() { return ZelDBCheckRevision<::APP_MaskingPolicy>(); }
int APP_LiveBrowseRecoveryPoints() { return ZelDBCheckRevision<::APP_LiveBrowseRecoveryPoints>(); }
int APP_DCvolInfo() { return ZelDBCheckRevision<::APP_DCvolInfo>(); }
int APP_FSDM_Worklist() { return ZelDBCheckRevision<::APP_FSDM_Worklist>(); }
int App_KorlinDriveAssociation() { return ZelDBCheckRevision<::App_KorlinDriveAssociation>(); }
int APP_WemblaExportProps() { return ZelDBCheckRevision<::APP_WemblaExportProps>(); }
int APP_WemblaVSAExportProps() { return ZelDBCheckRevision<::APP_WemblaVSAExportProps>(); }
int ArchGroup() { return ZelDBCheckRevision<::ArchGroup>(); }
int ArchGroupCopy() { return ZelDBCheckRevision<::ArchGroupCopy>(); }
int ArchTask() { return ZelDBCheckRevision<::ArchTask>(); }
int ArchStream() { return ZelDBCheckRevision<::ArchStream>(); }
int ArchAgingRule() { return ZelDBCheckRevision<::ArchAgingRule>(); }
int ArchAgingRuleExtended() { return ZelDBCheckRevision<::ArchAgingRuleExtended>(); }
int ArchAppCopyAgingRule() { return ZelDBCheckRevision<::ArchAppCopyAgingRule>(); }
int ArchAppCopyAgingRuleExtended() { return ZelDBCheckRevision<::ArchAppCopyAgingRuleExtended>(); }
int ArchSelectiveCopy() { return ZelDBCheckRevision<::ArchSelectiveCopy>(); }
int ArchCopyMediaRefreshProp() { return ZelDBCheckRevision<::ArchCopyMediaRefreshProp>(); }
int ArchMaterializeSnapshotProp() { return ZelDBCheckRevision<::ArchMaterializeSnapshotProp>(); }
int ArchDeferredCatalogProp() { return ZelDBCheckRevision<::ArchDeferredCatalogProp>(); }
int ArchGroupMiningProp() { return ZelDBCheckRevision<::ArchGroupMiningProp>(); }
int ArchGroupCopyCoreHistory() { return ZelDBCheckRevision<::ArchGroupCopyCoreHistory>(); }
int ArchGroupCoreHistory() { return ZelDBCheckRevision<::ArchGroupCoreHistory>(); }
int JMMAPipeLineHistory() { return ZelDBCheckRevision<::JMMAPipeLineHistory>(); }
int ArchGroupToApp() { return ZelDBCheckRevision<::ArchGroupToApp>(); }
int ArchCopyToApp() { return ZelDBCheckRevision<::ArchCopyToApp>(); }
int ArchCopyToGlobalPolicy() { return ZelDBCheckRevision<::ArchCopyToGlobalPolicy>(); }
int ArchSubclientCopyDDBMap() { return ZelDBCheckRevision<::ArchSubclientCopyDDBMap>(); }
int ArchCopySIDBStore() { return ZelDBCheckRevision<::ArchCopySIDBStore>(); }
int ArchCopyAppRegionMap() { return ZelDBCheckRevision<::ArchCopyAppRegionMap>(); }
int ArchEncKeyProvider() { return ZelDBCheckRevision<::ArchEncKeyProvider>(); }
int ArchEncKeyProviderAssoc() { return ZelDBCheckRevision<::ArchEncKeyProviderAssoc>(); }
int ArchCopyEncProperties() { return ZelDBCheckRevision<::ArchCopyEncProperties>(); }
int ArchCompanyEncProperties() { return ZelDBCheckRevision<::ArchCompanyEncProperties>(); }
int ArchMasterKeyToRevoke() { return ZelDBCheckRevision<::ArchMasterKeyToRevoke>(); }
int ArchEncKeys() { return ZelDBCheckRevision<::ArchEncKeys>(); }
int ArchFileSIDBKeys() { return ZelDBCheckRevision<::ArchFileSIDBKeys>(); }
int MMHost() { return ZelDBCheckRevision<::MMHost>(); }
int MMLibraryType() { return ZelDBCheckRevision<::MMLibraryType>(); }
int MMLibrary() { return ZelDBCheckRevision<::MMLibrary>(); }
int MMDriveType() { return ZelDBCheckRevision<::MMDriveType>(); }
int MMDrive() { return ZelDBCheckRevision<::MMDrive>(); }
int MMDriveController() { return ZelDBCheckRevision<::MMDriveController>(); }
int MMLibraryController() { return ZelDBCheckRevision<::MMLibraryController>(); }
int MMBay() { return ZelDBCheckRevision<::MMBay>(); }
int MMSlot() { return ZelDBCheckRevision<::MMSlot>(); }
int MMMasterPool() { return ZelDBCheckRevision<::MMMasterPool>(); }
int MMDrivePool() { return ZelDBCheckRevision<::MMDrivePool>(); }
int MMNDMPHostInfo() { return ZelDBCheckRevision<::MMNDMPHostInfo>(); }
int MMCopyManager() { return ZelDBCheckRevision<::MMCopyManager>(); }
int MMCopyManagerCtrl() { return ZelDBCheckRevision<::MMCopyManagerCtrl>(); }
int MMConfigs() { return ZelDBCheckRevision<::MMConfigs>(); }
int MMConfigCategory() { return ZelDBCheckRevision<::MMConfigCategory>(); }
int MMEntityProp() { return ZelDBCheckRevision<::MMEntityProp>(); }
int MMLibraryHostInfo() { return ZelDBCheckRevision<::MMLibraryHostInfo>(); }
int MMScmInfo() { return ZelDBCheckRevision<::MMScmInfo>(); }
int MMInventoryParams() { return ZelDBCheckRevision<::MMInventoryParams>(); }
int MMCenteraInfo() { return ZelDBCheckRevision<::MMCenteraInfo>(); }
int MMCenteraAccessNode() { return ZelDBCheckRevision<::MMCenteraAccessNode>(); }
int MMTmpDriveConfig() { return ZelDBCheckRevision<::MMTmpDriveConfig>(); }
int MMTmpSlotConfig() { return ZelDBCheckRevision<::MMTmpSlotConfig>(); }
int MMMediaType() { return ZelDBCheckRevision<::MMMediaType>(); }
int MMRecordingFormats() { return ZelDBCheckRevision<::MMRecordingFormats>(); }
int MMRecFmtMedTyp() { return ZelDBCheckRevision<::MMRecFmtMedTyp>(); }
int MMMedia() { return ZelDBCheckRevision<::MMMedia>(); }
int MMMediaSide() { return ZelDBCheckRevision<::MMMediaSide>(); }
int MMMediaGroup() { return ZelDBCheckRevision<::MMMediaGroup>(); }
int MMVolume() { return ZelDBCheckRevision<::MMVolume>(); }
int MMDeletedAF() { return ZelDBCheckRevision<::MMDeletedAF>(); }
int MMMountPath() { return ZelDBCheckRevision<::MMMountPath>(); }
int MMMagLibFADTaskInfo() { return ZelDBCheckRevision<::MMMagLibFADTaskInfo>(); }
int APP_SubclientToMountpathMapping() {
  return ZelDBCheckRevision<::APP_SubclientToMountpathMapping>();
}
int MMDataPath() { return ZelDBCheckRevision<::MMDataPath>(); }
int APP_AppToDataPath() { return ZelDBCheckRevision<::APP_AppToDataPath>(); }
int MMSpareGroup() { return ZelDBCheckRevision<::MMSpareGroup>(); }
int MMBarCodePatterns() { return ZelDBCheckRevision<::MMBarCodePatterns>(); }
int MMBarCodePatternConditions() { return ZelDBCheckRevision<::MMBarCodePatternConditions>(); }
int MMSpareGroupToPatterns() { return ZelDBCheckRevision<::MMSpareGroupToPatterns>(); }
int MMContainer() { return ZelDBCheckRevision<::MMContainer>(); }
int MMExportLocation() { return ZelDBCheckRevision<::MMExportLocation>(); }
int MMTapeCatalogJobInfo() { return ZelDBCheckRevision<::MMTapeCatalogJobInfo>(); }
int MMDevice() { return ZelDBCheckRevision<::MMDevice>(); }
int MMDeviceController() { return ZelDBCheckRevision<::MMDeviceController>(); }
int MMMountPathToStorageDevice() { return ZelDBCheckRevision<::MMMountPathToStorageDevice>(); }
int RKMDevicePathAnswers() { return ZelDBCheckRevision<::RKMDevicePathAnswers>(); }
int App_DistributedStorage() { return ZelDBCheckRevision<::App_DistributedStorage>(); }
int App_DistributedStorageProp() { return ZelDBCheckRevision<::App_DistributedStorageProp>(); }
int MMSDSStoragePool() { return ZelDBCheckRevision<::MMSDSStoragePool>(); }
int MMMountPathToDistributedStorage() {
  return ZelDBCheckRevision<::MMMountPathToDistributedStorage>();
}
int JMJobStats() { return ZelDBCheckRevision<::JMJobStats>(); }
int JMJobDataLink() { return ZelDBCheckRevision<::JMJobDataLink>(); }
int JMVSAAppJobLink() { return ZelDBCheckRevision<::JMVSAAppJobLink>(); }
int JMJobTaskLink() { return ZelDBCheckRevision<::JMJobTaskLink>(); }
int JMSaveBkpJob() { return ZelDBCheckRevision<::JMSaveBkpJob>(); }
int JMBkpStats() { return ZelDBCheckRevision<::JMBkpStats>(); }
int JMBkpAtmptStats() { return ZelDBCheckRevision<::JMBkpAtmptStats>(); }
int JMRestoreStats() { return ZelDBCheckRevision<::JMRestoreStats>(); }
int JMRestoreAtmptStats() { return ZelDBCheckRevision<::JMRestoreAtmptStats>(); }
int JMStubRecallJobs() { return ZelDBCheckRevision<::JMStubRecallJobs>(); }
int JMAdminJobStatsTable() { return ZelDBCheckRevision<::JMAdminJobStatsTable>(); }
int JMAdminJobAttemptStatsTable() { return ZelDBCheckRevision<::JMAdminJobAttemptStatsTable>(); }
int JMAdminInfoMgmtStats() { return ZelDBCheckRevision<::JMAdminInfoMgmtStats>(); }
int JMCompliancePolicyQualifiedJobs() {
  return ZelDBCheckRevision<::JMCompliancePolicyQualifiedJobs>();
}
int JMOpTable() { return ZelDBCheckRevision<::JMOpTable>(); }
int JMPhase() { return ZelDBCheckRevision<::JMPhase>(); }
int JMJobOperationNames() { return ZelDBCheckRevision<::JMJobOperationNames>(); }
int JMJobStateNames() { return ZelDBCheckRevision<::JMJobStateNames>(); }
int JMJobStatusNames() { return ZelDBCheckRevision<::JMJobStatusNames>(); }
int JMBackupLevelNames() { return ZelDBCheckRevision<::JMBackupLevelNames>(); }
int JMJobStatusColors() { return ZelDBCheckRevision<::JMJobStatusColors>(); }
int JMFailureReasonMsg() { return ZelDBCheckRevision<::JMFailureReasonMsg>(); }
int JMFailureReasonMsgParam() { return ZelDBCheckRevision<::JMFailureReasonMsgParam>(); }
int JMFailureReasonMsgParamTmp() { return ZelDBCheckRevision<::JMFailureReasonMsgParamTmp>(); }
int JMFailureReasonLocaleMsgCache() {
  return ZelDBCheckRevision<::JMFailureReasonLocaleMsgCache>();
}
int JMJobOptions() { return ZelDBCheckRevision<::JMJobOptions>(); }
int JMMisc() { return ZelDBCheckRevision<::JMMisc>(); }
int JMJobDataStats() { return ZelDBCheckRevision<::JMJobDataStats>(); }
int JMDataCopiedStatsTable() { return ZelDBCheckRevision<::JMDataCopiedStatsTable>(); }
int JMJobSnapshotStats() { return ZelDBCheckRevision<::JMJobSnapshotStats>(); }
int JMJobSnapDeferredCatalogStats() {
  return ZelDBCheckRevision<::JMJobSnapDeferredCatalogStats>();
}
int JMJobMiningStats() { return ZelDBCheckRevision<::JMJobMiningStats>(); }
int JMJobAction() { return ZelDBCheckRevision<::JMJobAction>(); }
int JMSchedulerRunOptions() { return ZelDBCheckRevision<::JMSchedulerRunOptions>(); }
int JMSchedulerRunEntities() { return ZelDBCheckRevision<::JMSchedulerRunEntities>(); }
int JMJobWF() { return ZelDBCheckRevision<::JMJobWF>(); }
int JMPreparedJob() { return ZelDBCheckRevision<::JMPreparedJob>(); }
int JMReferenceCopy() { return ZelDBCheckRevision<::JMReferenceCopy>(); }
int JMReferenceCopyJobStats() { return ZelDBCheckRevision<::JMReferenceCopyJobStats>(); }
}  // namespace ZelDBRevision
