// Generated from schema/ (subsystems 28 to 33) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

#include "Db/Tbl/SMSnapShot"
#include "Db/Tbl/SMSnap"
#include "Db/Tbl/SMVolume"
#include "Db/Tbl/SMVolSnapMap"
#include "Db/Tbl/SMVolAction"
#include "Db/Tbl/SMSnapResource"
#include "Db/Tbl/SMMetaData"
#include "Db/Tbl/SMMetaDataLVM"
#include "Db/Tbl/SMMountVolume"
#include "Db/Tbl/SMMountSnap"
#include "Db/Tbl/SMMountMap"
#include "Db/Tbl/SMActiveSnap"
#include "Db/Tbl/SMSnapSMT"
#include "Db/Tbl/SMLogger"
#include "Db/Tbl/SMPruningList"
#include "Db/Tbl/SMReconStats"
#include "Db/Tbl/SMSCSITarget"
#include "Db/Tbl/SMSCSILUN"
#include "Db/Tbl/SMSCSILUNProperties"
#include "Db/Tbl/SMTestCloneDetails"
#include "Db/Tbl/SMRelation"
#include "Db/Tbl/SMRelationInfo"
#include "Db/Tbl/SMRelationNode"
#include "Db/Tbl/SMCopyToRelationMap"
#include "Db/Tbl/SMRelationNodeInfo"
#include "Db/Tbl/SMDataSet"
#include "Db/Tbl/SMDataSetToSubClientMap"
#include "Db/Tbl/SMDataSetInfo"
#include "Db/Tbl/SMDataSetNodeInfo"
#include "Db/Tbl/SMDataSetMember"
#include "Db/Tbl/SMDataSetMemberInfo"
#include "Db/Tbl/SMDatasetToMemberMap"
#include "Db/Tbl/SMSnapToDatasetMemberMap"
#include "Db/Tbl/SMSnapToSnap"
#include "Db/Tbl/SMArrayReplicaPairs"
#include "Db/Tbl/SMReplicaEntities"
#include "Db/Tbl/SMReplicaGroup"
#include "Db/Tbl/SMReplicaGroupMap"
#include "Db/Tbl/SMSnapToReplicaGroupMap"
#include "Db/Tbl/SMExternalJobMapHist"
#include "Db/Tbl/SMExternalJobMapHistSID"
#include "Db/Tbl/SMJobCopyToBackupIDMap"
#include "Db/Tbl/SMJobCopyToBackupSIDMap"
#include "Db/Tbl/SProvManager"
#include "Db/Tbl/SProvHost"
#include "Db/Tbl/SProvCriteria"
#include "Db/Tbl/SProvProtocol"
#include "Db/Tbl/SProvArray"
#include "Db/Tbl/SProvArrayCapabilities"
#include "Db/Tbl/SProvStoragePool"
#include "Db/Tbl/SProvArrayVolume"
#include "Db/Tbl/SProvEndPoint"
#include "Db/Tbl/SprovAllocationPolicyType"
#include "Db/Tbl/SprovAllocationPolicy"
#include "Db/Tbl/SprovPolicyToUserMap"
#include "Db/Tbl/SprovAllocationPolicyFilerProp"
#include "Db/Tbl/SprovAllocationPolicyFilerFilter"
#include "Db/Tbl/SprovAllocationPolicyResourcePool"
#include "Db/Tbl/SprovAllocationPolicyResourcePoolFilter"
#include "Db/Tbl/SProvLUN"
#include "Db/Tbl/SProvMountLUN"
#include "Db/Tbl/SProvAction"
#include "Db/Tbl/SProvQuota"
#include "Db/Tbl/QRJobVolumeHistory"
#include "Db/Tbl/QRDevice"
#include "Db/Tbl/QRPhysicalVolume"
#include "Db/Tbl/QRPhysicalDevice"
#include "Db/Tbl/QREVHistoryName"
#include "Db/Tbl/QRSnapEngineInfo"
#include "Db/Tbl/QRVolSnapParams"
#include "Db/Tbl/QRMountPoint"
#include "Db/Tbl/QRScratchPool"
#include "Db/Tbl/QRPolicy"
#include "Db/Tbl/QRScratchVolume"
#include "Db/Tbl/QRVolume"
#include "Db/Tbl/QRApplicationDirs"
#include "Db/Tbl/QRFile"
#include "Db/Tbl/QRUserApplicationDef"
#include "Db/Tbl/QRSubclientQRVolumes"
#include "Db/Tbl/QRFLRApplication"
#include "Db/Tbl/QRFLRConsistencyPoint"
#include "Db/Tbl/QRFLRSnapshot"
#include "Db/Tbl/QRFLRSnapPair"
#include "Db/Tbl/QRFLRSnapMountPoint"
#include "Db/Tbl/QRFLRSnapNetworkShare"
#include "Db/Tbl/MMRPStoreConfig"
#include "Db/Tbl/BlrPair"
#include "Db/Tbl/MMRPStoreProp"
#include "Db/Tbl/APP_VSAReplication"
#include "Db/Tbl/APP_VSAReplicationProp"
#include "Db/Tbl/APP_LiveSyncReplication"
#include "Db/Tbl/BlrDisk"
#include "Db/Tbl/BlrPairProperties"
#include "Db/Tbl/BlrBootVM"
#include "Db/Tbl/BlrBootDisk"
#include "Db/Tbl/BlrParentAppMap"
#include "Db/Tbl/SRFiler"
#include "Db/Tbl/SRInfo"
#include "Db/Tbl/SRProperties"
#include "Db/Tbl/BlrPairStats"
#include "Db/Tbl/APP_VMProp"
#include "Db/Tbl/APP_VMBackupSet"
#include "Db/Tbl/App_VirtualAppJobStats"
#include "Db/Tbl/App_VirtualApp"
#include "Db/Tbl/App_VirtualAppProp"
#include "Db/Tbl/App_VirtualLab"
#include "Db/Tbl/App_VirtualLabProp"
#include "Db/Tbl/APP_Container"
#include "Db/Tbl/APP_ContainerProp"
#include "Db/Tbl/App_CloudSnapshot"
#include "Db/Tbl/App_ReplicationGroup"
#include "Db/Tbl/App_ReplicationGroupProp"
#include "Db/Tbl/App_ReplicationGroupAssociation"
#include "Db/Tbl/APP_VMDataCenter"
#include "Db/Tbl/APP_VMHost"
#include "Db/Tbl/APP_VM"
#include "Db/Tbl/APP_VMDataCenterMap"
#include "Db/Tbl/APP_VMDataStore"
#include "Db/Tbl/VMHostToDataStores"
#include "Db/Tbl/App_VmSnapShot"
#include "Db/Tbl/App_VmAllocationPolicy"
#include "Db/Tbl/App_VMAllocationPolicyProp"
#include "Db/Tbl/App_VMKeyPairs"
#include "Db/Tbl/App_VMSecurityGroups"
#include "Db/Tbl/App_VMInstanceTypes"
#include "Db/Tbl/APP_VMToDataStores"
#include "Db/Tbl/APP_VMVolumes"

namespace ZelDBRevision {
int SMSnapShot() { return ZelDBCheckRevision<::SMSnapShot>(); }
int SMSnap() { return ZelDBCheckRevision<::SMSnap>(); }
int SMVolume() { return ZelDBCheckRevision<::SMVolume>(); }
int SMVolSnapMap() { return ZelDBCheckRevision<::SMVolSnapMap>(); }
int SMVolAction() { return ZelDBCheckRevision<::SMVolAction>(); }
int SMSnapResource() { return ZelDBCheckRevision<::SMSnapResource>(); }
int SMMetaData() { return ZelDBCheckRevision<::SMMetaData>(); }
int SMMetaDataLVM() { return ZelDBCheckRevision<::SMMetaDataLVM>(); }
int SMMountVolume() { return ZelDBCheckRevision<::SMMountVolume>(); }
int SMMountSnap() { return ZelDBCheckRevision<::SMMountSnap>(); }
int SMMountMap() { return ZelDBCheckRevision<::SMMountMap>(); }
int SMActiveSnap() { return ZelDBCheckRevision<::SMActiveSnap>(); }
int SMSnapSMT() { return ZelDBCheckRevision<::SMSnapSMT>(); }
int SMLogger() { return ZelDBCheckRevision<::SMLogger>(); }
int SMPruningList() { return ZelDBCheckRevision<::SMPruningList>(); }
int SMReconStats() { return ZelDBCheckRevision<::SMReconStats>(); }
int SMSCSITarget() { return ZelDBCheckRevision<::SMSCSITarget>(); }
int SMSCSILUN() { return ZelDBCheckRevision<::SMSCSILUN>(); }
int SMSCSILUNProperties() { return ZelDBCheckRevision<::SMSCSILUNProperties>(); }
int SMTestCloneDetails() { return ZelDBCheckRevision<::SMTestCloneDetails>(); }
int SMRelation() { return ZelDBCheckRevision<::SMRelation>(); }
int SMRelationInfo() { return ZelDBCheckRevision<::SMRelationInfo>(); }
int SMRelationNode() { return ZelDBCheckRevision<::SMRelationNode>(); }
int SMCopyToRelationMap() { return ZelDBCheckRevision<::SMCopyToRelationMap>(); }
int SMRelationNodeInfo() { return ZelDBCheckRevision<::SMRelationNodeInfo>(); }
int SMDataSet() { return ZelDBCheckRevision<::SMDataSet>(); }
int SMDataSetToSubClientMap() { return ZelDBCheckRevision<::SMDataSetToSubClientMap>(); }
int SMDataSetInfo() { return ZelDBCheckRevision<::SMDataSetInfo>(); }
int SMDataSetNodeInfo() { return ZelDBCheckRevision<::SMDataSetNodeInfo>(); }
int SMDataSetMember() { return ZelDBCheckRevision<::SMDataSetMember>(); }
int SMDataSetMemberInfo() { return ZelDBCheckRevision<::SMDataSetMemberInfo>(); }
int SMDatasetToMemberMap() { return ZelDBCheckRevision<::SMDatasetToMemberMap>(); }
int SMSnapToDatasetMemberMap() { return ZelDBCheckRevision<::SMSnapToDatasetMemberMap>(); }
int SMSnapToSnap() { return ZelDBCheckRevision<::SMSnapToSnap>(); }
int SMArrayReplicaPairs() { return ZelDBCheckRevision<::SMArrayReplicaPairs>(); }
int SMReplicaEntities() { return ZelDBCheckRevision<::SMReplicaEntities>(); }
int SMReplicaGroup() { return ZelDBCheckRevision<::SMReplicaGroup>(); }
int SMReplicaGroupMap() { return ZelDBCheckRevision<::SMReplicaGroupMap>(); }
int SMSnapToReplicaGroupMap() { return ZelDBCheckRevision<::SMSnapToReplicaGroupMap>(); }
int SMExternalJobMapHist() { return ZelDBCheckRevision<::SMExternalJobMapHist>(); }
int SMExternalJobMapHistSID() { return ZelDBCheckRevision<::SMExternalJobMapHistSID>(); }
int SMJobCopyToBackupIDMap() { return ZelDBCheckRevision<::SMJobCopyToBackupIDMap>(); }
int SMJobCopyToBackupSIDMap() { return ZelDBCheckRevision<::SMJobCopyToBackupSIDMap>(); }
int SProvManager() { return ZelDBCheckRevision<::SProvManager>(); }
int SProvHost() { return ZelDBCheckRevision<::SProvHost>(); }
int SProvCriteria() { return ZelDBCheckRevision<::SProvCriteria>(); }
int SProvProtocol() { return ZelDBCheckRevision<::SProvProtocol>(); }
int SProvArray() { return ZelDBCheckRevision<::SProvArray>(); }
int SProvArrayCapabilities() { return ZelDBCheckRevision<::SProvArrayCapabilities>(); }
int SProvStoragePool() { return ZelDBCheckRevision<::SProvStoragePool>(); }
int SProvArrayVolume() { return ZelDBCheckRevision<::SProvArrayVolume>(); }
int SProvEndPoint() { return ZelDBCheckRevision<::SProvEndPoint>(); }
int SprovAllocationPolicyType() { return ZelDBCheckRevision<::SprovAllocationPolicyType>(); }
int SprovAllocationPolicy() { return ZelDBCheckRevision<::SprovAllocationPolicy>(); }
int SprovPolicyToUserMap() { return ZelDBCheckRevision<::SprovPolicyToUserMap>(); }
int SprovAllocationPolicyFilerProp() {
  return ZelDBCheckRevision<::SprovAllocationPolicyFilerProp>();
}
int SprovAllocationPolicyFilerFilter() {
  return ZelDBCheckRevision<::SprovAllocationPolicyFilerFilter>();
}
int SprovAllocationPolicyResourcePool() {
  return ZelDBCheckRevision<::SprovAllocationPolicyResourcePool>();
}
int SprovAllocationPolicyResourcePoolFilter() {
  return ZelDBCheckRevision<::SprovAllocationPolicyResourcePoolFilter>();
}
int SProvLUN() { return ZelDBCheckRevision<::SProvLUN>(); }
int SProvMountLUN() { return ZelDBCheckRevision<::SProvMountLUN>(); }
int SProvAction() { return ZelDBCheckRevision<::SProvAction>(); }
int SProvQuota() { return ZelDBCheckRevision<::SProvQuota>(); }
int QRJobVolumeHistory() { return ZelDBCheckRevision<::QRJobVolumeHistory>(); }
int QRDevice() { return ZelDBCheckRevision<::QRDevice>(); }
int QRPhysicalVolume() { return ZelDBCheckRevision<::QRPhysicalVolume>(); }
int QRPhysicalDevice() { return ZelDBCheckRevision<::QRPhysicalDevice>(); }
int QREVHistoryName() { return ZelDBCheckRevision<::QREVHistoryName>(); }
int QRSnapEngineInfo() { return ZelDBCheckRevision<::QRSnapEngineInfo>(); }
int QRVolSnapParams() { return ZelDBCheckRevision<::QRVolSnapParams>(); }
int QRMountPoint() { return ZelDBCheckRevision<::QRMountPoint>(); }
int QRScratchPool() { return ZelDBCheckRevision<::QRScratchPool>(); }
int QRPolicy() { return ZelDBCheckRevision<::QRPolicy>(); }
int QRScratchVolume() { return ZelDBCheckRevision<::QRScratchVolume>(); }
int QRVolume() { return ZelDBCheckRevision<::QRVolume>(); }
int QRApplicationDirs() { return ZelDBCheckRevision<::QRApplicationDirs>(); }
int QRFile() { return ZelDBCheckRevision<::QRFile>(); }
int QRUserApplicationDef() { return ZelDBCheckRevision<::QRUserApplicationDef>(); }
int QRSubclientQRVolumes() { return ZelDBCheckRevision<::QRSubclientQRVolumes>(); }
int QRFLRApplication() { return ZelDBCheckRevision<::QRFLRApplication>(); }
int QRFLRConsistencyPoint() { return ZelDBCheckRevision<::QRFLRConsistencyPoint>(); }
int QRFLRSnapshot() { return ZelDBCheckRevision<::QRFLRSnapshot>(); }
int QRFLRSnapPair() { return ZelDBCheckRevision<::QRFLRSnapPair>(); }
int QRFLRSnapMountPoint() { return ZelDBCheckRevision<::QRFLRSnapMountPoint>(); }
int QRFLRSnapNetworkShare() { return ZelDBCheckRevision<::QRFLRSnapNetworkShare>(); }
int MMRPStoreConfig() { return ZelDBCheckRevision<::MMRPStoreConfig>(); }
int BlrPair() { return ZelDBCheckRevision<::BlrPair>(); }
int MMRPStoreProp() { return ZelDBCheckRevision<::MMRPStoreProp>(); }
int APP_VSAReplication() { return ZelDBCheckRevision<::APP_VSAReplication>(); }
int APP_VSAReplicationProp() { return ZelDBCheckRevision<::APP_VSAReplicationProp>(); }
int APP_LiveSyncReplication() { return ZelDBCheckRevision<::APP_LiveSyncReplication>(); }
int BlrDisk() { return ZelDBCheckRevision<::BlrDisk>(); }
int BlrPairProperties() { return ZelDBCheckRevision<::BlrPairProperties>(); }
int BlrBootVM() { return ZelDBCheckRevision<::BlrBootVM>(); }
int BlrBootDisk() { return ZelDBCheckRevision<::BlrBootDisk>(); }
int BlrParentAppMap() { return ZelDBCheckRevision<::BlrParentAppMap>(); }
int SRFiler() { return ZelDBCheckRevision<::SRFiler>(); }
int SRInfo() { return ZelDBCheckRevision<::SRInfo>(); }
int SRProperties() { return ZelDBCheckRevision<::SRProperties>(); }
int BlrPairStats() { return ZelDBCheckRevision<::BlrPairStats>(); }
int APP_VMProp() { return ZelDBCheckRevision<::APP_VMProp>(); }
int APP_VMBackupSet() { return ZelDBCheckRevision<::APP_VMBackupSet>(); }
int App_VirtualAppJobStats() { return ZelDBCheckRevision<::App_VirtualAppJobStats>(); }
int App_VirtualApp() { return ZelDBCheckRevision<::App_VirtualApp>(); }
int App_VirtualAppProp() { return ZelDBCheckRevision<::App_VirtualAppProp>(); }
int App_VirtualLab() { return ZelDBCheckRevision<::App_VirtualLab>(); }
int App_VirtualLabProp() { return ZelDBCheckRevision<::App_VirtualLabProp>(); }
int APP_Container() { return ZelDBCheckRevision<::APP_Container>(); }
int APP_ContainerProp() { return ZelDBCheckRevision<::APP_ContainerProp>(); }
int App_CloudSnapshot() { return ZelDBCheckRevision<::App_CloudSnapshot>(); }
int App_ReplicationGroup() { return ZelDBCheckRevision<::App_ReplicationGroup>(); }
int App_ReplicationGroupProp() { return ZelDBCheckRevision<::App_ReplicationGroupProp>(); }
int App_ReplicationGroupAssociation() {
  return ZelDBCheckRevision<::App_ReplicationGroupAssociation>();
}
int APP_VMDataCenter() { return ZelDBCheckRevision<::APP_VMDataCenter>(); }
int APP_VMHost() { return ZelDBCheckRevision<::APP_VMHost>(); }
int APP_VM() { return ZelDBCheckRevision<::APP_VM>(); }
int APP_VMDataCenterMap() { return ZelDBCheckRevision<::APP_VMDataCenterMap>(); }
int APP_VMDataStore() { return ZelDBCheckRevision<::APP_VMDataStore>(); }
int VMHostToDataStores() { return ZelDBCheckRevision<::VMHostToDataStores>(); }
int App_VmSnapShot() { return ZelDBCheckRevision<::App_VmSnapShot>(); }
int App_VmAllocationPolicy() { return ZelDBCheckRevision<::App_VmAllocationPolicy>(); }
int App_VMAllocationPolicyProp() { return ZelDBCheckRevision<::App_VMAllocationPolicyProp>(); }
int App_VMKeyPairs() { return ZelDBCheckRevision<::App_VMKeyPairs>(); }
int App_VMSecurityGroups() { return ZelDBCheckRevision<::App_VMSecurityGroups>(); }
int App_VMInstanceTypes() { return ZelDBCheckRevision<::App_VMInstanceTypes>(); }
int APP_VMToDataStores() { return ZelDBCheckRevision<::APP_VMToDataStores>(); }
int APP_VMVolumes() { return ZelDBCheckRevision<::APP_VMVolumes>(); }
}  // namespace ZelDBRevision
