// Generated from schema/ (subsystems 6 to 10) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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

DBPLATFORM_TABLE(APP_ScReplicationPair)
DBPLATFORM_TABLE(APP_RefCopyRefTime)
DBPLATFORM_TABLE(APP_ZIPWorkFlowName)
DBPLATFORM_TABLE(APP_ZIPWorkFlow)
DBPLATFORM_TABLE(APP_OracleRacInstance)
DBPLATFORM_TABLE(AddInSessionInfo)
DBPLATFORM_TABLE(APP_MailBoxDelegates)
DBPLATFORM_TABLE(APP_MailBoxUsages)
DBPLATFORM_TABLE(App_Sites)
DBPLATFORM_TABLE(APP_InstanceMappingDistributedIDA)
DBPLATFORM_TABLE(APP_GreenPlumAssociation)
DBPLATFORM_TABLE(APP_HadoopAssociation)
DBPLATFORM_TABLE(APP_CassandraNodeProps)
DBPLATFORM_TABLE(APP_MongoDbAssociation)
DBPLATFORM_TABLE(APP_RDSSubclientContentMap)
DBPLATFORM_TABLE(APP_MaskingPolicy)
DBPLATFORM_TABLE(APP_LiveBrowseRecoveryPoints)
DBPLATFORM_TABLE(APP_DCvolInfo)
DBPLATFORM_TABLE(APP_FSDM_Worklist)
DBPLATFORM_TABLE(App_KorlinDriveAssociation)
DBPLATFORM_TABLE(APP_WemblaExportProps)
DBPLATFORM_TABLE(APP_WemblaVSAExportProps)
DBPLATFORM_TABLE(ArchGroup)
DBPLATFORM_TABLE(ArchGroupCopy)
DBPLATFORM_TABLE(ArchTask)
DBPLATFORM_TABLE(ArchStream)
DBPLATFORM_TABLE(ArchAgingRule)
DBPLATFORM_TABLE(ArchAgingRuleExtended)
DBPLATFORM_TABLE(ArchAppCopyAgingRule)
DBPLATFORM_TABLE(ArchAppCopyAgingRuleExtended)
DBPLATFORM_TABLE(ArchSelectiveCopy)
DBPLATFORM_TABLE(ArchCopyMediaRefreshProp)
DBPLATFORM_TABLE(ArchMaterializeSnapshotProp)
DBPLATFORM_TABLE(ArchDeferredCatalogProp)
DBPLATFORM_TABLE(ArchGroupMiningProp)
DBPLATFORM_TABLE(ArchGroupCopyCoreHistory)
DBPLATFORM_TABLE(ArchGroupCoreHistory)
DBPLATFORM_TABLE(JMMAPipeLineHistory)
DBPLATFORM_TABLE(ArchGroupToApp)
DBPLATFORM_TABLE(ArchCopyToApp)
DBPLATFORM_TABLE(ArchCopyToGlobalPolicy)
DBPLATFORM_TABLE(ArchSubclientCopyDDBMap)
DBPLATFORM_TABLE(ArchCopySIDBStore)
DBPLATFORM_TABLE(ArchCopyAppRegionMap)
DBPLATFORM_TABLE(ArchEncKeyProvider)
DBPLATFORM_TABLE(ArchEncKeyProviderAssoc)
DBPLATFORM_TABLE(ArchCopyEncProperties)
DBPLATFORM_TABLE(ArchCompanyEncProperties)
DBPLATFORM_TABLE(ArchMasterKeyToRevoke)
DBPLATFORM_TABLE(ArchEncKeys)
DBPLATFORM_TABLE(ArchFileSIDBKeys)
DBPLATFORM_TABLE(MMHost)
DBPLATFORM_TABLE(MMLibraryType)
DBPLATFORM_TABLE(MMLibrary)
DBPLATFORM_TABLE(MMDriveType)
DBPLATFORM_TABLE(MMDrive)
DBPLATFORM_TABLE(MMDriveController)
DBPLATFORM_TABLE(MMLibraryController)
DBPLATFORM_TABLE(MMBay)
DBPLATFORM_TABLE(MMSlot)
DBPLATFORM_TABLE(MMMasterPool)
DBPLATFORM_TABLE(MMDrivePool)
DBPLATFORM_TABLE(MMNDMPHostInfo)
DBPLATFORM_TABLE(MMCopyManager)
DBPLATFORM_TABLE(MMCopyManagerCtrl)
DBPLATFORM_TABLE(MMConfigs)
DBPLATFORM_TABLE(MMConfigCategory)
DBPLATFORM_TABLE(MMEntityProp)
DBPLATFORM_TABLE(MMLibraryHostInfo)
DBPLATFORM_TABLE(MMScmInfo)
DBPLATFORM_TABLE(MMInventoryParams)
DBPLATFORM_TABLE(MMCenteraInfo)
DBPLATFORM_TABLE(MMCenteraAccessNode)
DBPLATFORM_TABLE(MMTmpDriveConfig)
DBPLATFORM_TABLE(MMTmpSlotConfig)
DBPLATFORM_TABLE(MMMediaType)
DBPLATFORM_TABLE(MMRecordingFormats)
DBPLATFORM_TABLE(MMRecFmtMedTyp)
DBPLATFORM_TABLE(MMMedia)
DBPLATFORM_TABLE(MMMediaSide)
DBPLATFORM_TABLE(MMMediaGroup)
DBPLATFORM_TABLE(MMVolume)
DBPLATFORM_TABLE(MMDeletedAF)
DBPLATFORM_TABLE(MMMountPath)
DBPLATFORM_TABLE(MMMagLibFADTaskInfo)
DBPLATFORM_TABLE(APP_SubclientToMountpathMapping)
DBPLATFORM_TABLE(MMDataPath)
DBPLATFORM_TABLE(APP_AppToDataPath)
DBPLATFORM_TABLE(MMSpareGroup)
DBPLATFORM_TABLE(MMBarCodePatterns)
DBPLATFORM_TABLE(MMBarCodePatternConditions)
DBPLATFORM_TABLE(MMSpareGroupToPatterns)
DBPLATFORM_TABLE(MMContainer)
DBPLATFORM_TABLE(MMExportLocation)
DBPLATFORM_TABLE(MMTapeCatalogJobInfo)
DBPLATFORM_TABLE(MMDevice)
DBPLATFORM_TABLE(MMDeviceController)
DBPLATFORM_TABLE(MMMountPathToStorageDevice)
DBPLATFORM_TABLE(RKMDevicePathAnswers)
DBPLATFORM_TABLE(App_DistributedStorage)
DBPLATFORM_TABLE(App_DistributedStorageProp)
DBPLATFORM_TABLE(MMSDSStoragePool)
DBPLATFORM_TABLE(MMMountPathToDistributedStorage)
DBPLATFORM_TABLE(JMJobStats)
DBPLATFORM_TABLE(JMJobDataLink)
DBPLATFORM_TABLE(JMVSAAppJobLink)
DBPLATFORM_TABLE(JMJobTaskLink)
DBPLATFORM_TABLE(JMSaveBkpJob)
DBPLATFORM_TABLE(JMBkpStats)
DBPLATFORM_TABLE(JMBkpAtmptStats)
DBPLATFORM_TABLE(JMRestoreStats)
DBPLATFORM_TABLE(JMRestoreAtmptStats)
DBPLATFORM_TABLE(JMStubRecallJobs)
DBPLATFORM_TABLE(JMAdminJobStatsTable)
DBPLATFORM_TABLE(JMAdminJobAttemptStatsTable)
DBPLATFORM_TABLE(JMAdminInfoMgmtStats)
DBPLATFORM_TABLE(JMCompliancePolicyQualifiedJobs)
DBPLATFORM_TABLE(JMOpTable)
DBPLATFORM_TABLE(JMPhase)
DBPLATFORM_TABLE(JMJobOperationNames)
DBPLATFORM_TABLE(JMJobStateNames)
DBPLATFORM_TABLE(JMJobStatusNames)
DBPLATFORM_TABLE(JMBackupLevelNames)
DBPLATFORM_TABLE(JMJobStatusColors)
DBPLATFORM_TABLE(JMFailureReasonMsg)
DBPLATFORM_TABLE(JMFailureReasonMsgParam)
DBPLATFORM_TABLE(JMFailureReasonMsgParamTmp)
DBPLATFORM_TABLE(JMFailureReasonLocaleMsgCache)
DBPLATFORM_TABLE(JMJobOptions)
DBPLATFORM_TABLE(JMMisc)
DBPLATFORM_TABLE(JMJobDataStats)
DBPLATFORM_TABLE(JMDataCopiedStatsTable)
DBPLATFORM_TABLE(JMJobSnapshotStats)
DBPLATFORM_TABLE(JMJobSnapDeferredCatalogStats)
DBPLATFORM_TABLE(JMJobMiningStats)
DBPLATFORM_TABLE(JMJobAction)
DBPLATFORM_TABLE(JMSchedulerRunOptions)
DBPLATFORM_TABLE(JMSchedulerRunEntities)
DBPLATFORM_TABLE(JMJobWF)
DBPLATFORM_TABLE(JMPreparedJob)
DBPLATFORM_TABLE(JMReferenceCopy)
DBPLATFORM_TABLE(JMReferenceCopyJobStats)
