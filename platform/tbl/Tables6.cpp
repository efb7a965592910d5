// Generated from schema/ (subsystems 28 to 33) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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

DBPLATFORM_TABLE(SMSnapShot)
DBPLATFORM_TABLE(SMSnap)
DBPLATFORM_TABLE(SMVolume)
DBPLATFORM_TABLE(SMVolSnapMap)
DBPLATFORM_TABLE(SMVolAction)
DBPLATFORM_TABLE(SMSnapResource)
DBPLATFORM_TABLE(SMMetaData)
DBPLATFORM_TABLE(SMMetaDataLVM)
DBPLATFORM_TABLE(SMMountVolume)
DBPLATFORM_TABLE(SMMountSnap)
DBPLATFORM_TABLE(SMMountMap)
DBPLATFORM_TABLE(SMActiveSnap)
DBPLATFORM_TABLE(SMSnapSMT)
DBPLATFORM_TABLE(SMLogger)
DBPLATFORM_TABLE(SMPruningList)
DBPLATFORM_TABLE(SMReconStats)
DBPLATFORM_TABLE(SMSCSITarget)
DBPLATFORM_TABLE(SMSCSILUN)
DBPLATFORM_TABLE(SMSCSILUNProperties)
DBPLATFORM_TABLE(SMTestCloneDetails)
DBPLATFORM_TABLE(SMRelation)
DBPLATFORM_TABLE(SMRelationInfo)
DBPLATFORM_TABLE(SMRelationNode)
DBPLATFORM_TABLE(SMCopyToRelationMap)
DBPLATFORM_TABLE(SMRelationNodeInfo)
DBPLATFORM_TABLE(SMDataSet)
DBPLATFORM_TABLE(SMDataSetToSubClientMap)
DBPLATFORM_TABLE(SMDataSetInfo)
DBPLATFORM_TABLE(SMDataSetNodeInfo)
DBPLATFORM_TABLE(SMDataSetMember)
DBPLATFORM_TABLE(SMDataSetMemberInfo)
DBPLATFORM_TABLE(SMDatasetToMemberMap)
DBPLATFORM_TABLE(SMSnapToDatasetMemberMap)
DBPLATFORM_TABLE(SMSnapToSnap)
DBPLATFORM_TABLE(SMArrayReplicaPairs)
DBPLATFORM_TABLE(SMReplicaEntities)
DBPLATFORM_TABLE(SMReplicaGroup)
DBPLATFORM_TABLE(SMReplicaGroupMap)
DBPLATFORM_TABLE(SMSnapToReplicaGroupMap)
DBPLATFORM_TABLE(SMExternalJobMapHist)
DBPLATFORM_TABLE(SMExternalJobMapHistSID)
DBPLATFORM_TABLE(SMJobCopyToBackupIDMap)
DBPLATFORM_TABLE(SMJobCopyToBackupSIDMap)
DBPLATFORM_TABLE(SProvManager)
DBPLATFORM_TABLE(SProvHost)
DBPLATFORM_TABLE(SProvCriteria)
DBPLATFORM_TABLE(SProvProtocol)
DBPLATFORM_TABLE(SProvArray)
DBPLATFORM_TABLE(SProvArrayCapabilities)
DBPLATFORM_TABLE(SProvStoragePool)
DBPLATFORM_TABLE(SProvArrayVolume)
DBPLATFORM_TABLE(SProvEndPoint)
DBPLATFORM_TABLE(SprovAllocationPolicyType)
DBPLATFORM_TABLE(SprovAllocationPolicy)
DBPLATFORM_TABLE(SprovPolicyToUserMap)
DBPLATFORM_TABLE(SprovAllocationPolicyFilerProp)
DBPLATFORM_TABLE(SprovAllocationPolicyFilerFilter)
DBPLATFORM_TABLE(SprovAllocationPolicyResourcePool)
DBPLATFORM_TABLE(SprovAllocationPolicyResourcePoolFilter)
DBPLATFORM_TABLE(SProvLUN)
DBPLATFORM_TABLE(SProvMountLUN)
DBPLATFORM_TABLE(SProvAction)
DBPLATFORM_TABLE(SProvQuota)
DBPLATFORM_BINDING(QRJobVolumeHistory)
DBPLATFORM_BINDING(QRDevice)
DBPLATFORM_BINDING(QRPhysicalVolume)
DBPLATFORM_BINDING(QRPhysicalDevice)
DBPLATFORM_BINDING(QREVHistoryName)
DBPLATFORM_BINDING(QRSnapEngineInfo)
DBPLATFORM_BINDING(QRVolSnapParams)
DBPLATFORM_BINDING(QRMountPoint)
DBPLATFORM_BINDING(QRScratchPool)
DBPLATFORM_BINDING(QRPolicy)
DBPLATFORM_BINDING(QRScratchVolume)
DBPLATFORM_BINDING(QRVolume)
DBPLATFORM_BINDING(QRApplicationDirs)
DBPLATFORM_BINDING(QRFile)
DBPLATFORM_BINDING(QRUserApplicationDef)
DBPLATFORM_BINDING(QRSubclientQRVolumes)
DBPLATFORM_BINDING(QRFLRApplication)
DBPLATFORM_BINDING(QRFLRConsistencyPoint)
DBPLATFORM_BINDING(QRFLRSnapshot)
DBPLATFORM_BINDING(QRFLRSnapPair)
DBPLATFORM_BINDING(QRFLRSnapMountPoint)
DBPLATFORM_BINDING(QRFLRSnapNetworkShare)
DBPLATFORM_BINDING(MMRPStoreConfig)
DBPLATFORM_BINDING(BlrPair)
DBPLATFORM_BINDING(MMRPStoreProp)
DBPLATFORM_BINDING(APP_VSAReplication)
DBPLATFORM_BINDING(APP_VSAReplicationProp)
DBPLATFORM_BINDING(APP_LiveSyncReplication)
DBPLATFORM_BINDING(BlrDisk)
DBPLATFORM_BINDING(BlrPairProperties)
DBPLATFORM_BINDING(BlrBootVM)
DBPLATFORM_BINDING(BlrBootDisk)
DBPLATFORM_BINDING(BlrParentAppMap)
DBPLATFORM_BINDING(SRFiler)
DBPLATFORM_BINDING(SRInfo)
DBPLATFORM_BINDING(SRProperties)
DBPLATFORM_BINDING(BlrPairStats)
DBPLATFORM_TABLE(APP_VMProp)
DBPLATFORM_TABLE(APP_VMBackupSet)
DBPLATFORM_TABLE(App_VirtualAppJobStats)
DBPLATFORM_TABLE(App_VirtualApp)
DBPLATFORM_TABLE(App_VirtualAppProp)
DBPLATFORM_TABLE(App_VirtualLab)
DBPLATFORM_TABLE(App_VirtualLabProp)
DBPLATFORM_TABLE(APP_Container)
DBPLATFORM_TABLE(APP_ContainerProp)
DBPLATFORM_TABLE(App_CloudSnapshot)
DBPLATFORM_TABLE(App_ReplicationGroup)
DBPLATFORM_TABLE(App_ReplicationGroupProp)
DBPLATFORM_TABLE(App_ReplicationGroupAssociation)
DBPLATFORM_TABLE(APP_VMDataCenter)
DBPLATFORM_TABLE(APP_VMHost)
DBPLATFORM_TABLE(APP_VM)
DBPLATFORM_TABLE(APP_VMDataCenterMap)
DBPLATFORM_TABLE(APP_VMDataStore)
DBPLATFORM_TABLE(VMHostToDataStores)
DBPLATFORM_TABLE(App_VmSnapShot)
DBPLATFORM_TABLE(App_VmAllocationPolicy)
DBPLATFORM_TABLE(App_VMAllocationPolicyProp)
DBPLATFORM_TABLE(App_VMKeyPairs)
DBPLATFORM_TABLE(App_VMSecurityGroups)
DBPLATFORM_TABLE(App_VMInstanceTypes)
DBPLATFORM_TABLE(APP_VMToDataStores)
DBPLATFORM_TABLE(APP_VMVolumes)
