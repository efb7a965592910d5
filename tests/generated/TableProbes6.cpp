// Generated from schema/ (subsystems 28 to 33) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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

// The bindings are not standard-layout; their single base makes offsetof well defined.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// clang-format off
static const TableProbes probes{{
    ZELDB_PROBE(SMSnapShot, 403, ({offsetof(SMSnapShot_t, SnapShotId), offsetof(SMSnapShot_t, ExternalSnapId), offsetof(SMSnapShot_t, SnapShotEngineId), offsetof(SMSnapShot_t, SourceClientId), offsetof(SMSnapShot_t, SourceMountPath), offsetof(SMSnapShot_t, SnapMountPath), offsetof(SMSnapShot_t, MountHostId), offsetof(SMSnapShot_t, CreationTime), offsetof(SMSnapShot_t, UniqueIdentifier), offsetof(SMSnapShot_t, ExternalGroup), offsetof(SMSnapShot_t, ControlHostId), offsetof(SMSnapShot_t, sourceVolumeGUID), offsetof(SMSnapShot_t, SnapShotType), offsetof(SMSnapShot_t, isActive), offsetof(SMSnapShot_t, ArchFileId), offsetof(SMSnapShot_t, RanVikId), offsetof(SMSnapShot_t, JobId), offsetof(SMSnapShot_t, CopyId), offsetof(SMSnapShot_t, SnapDeviceName), offsetof(SMSnapShot_t, SnapShotFlags), offsetof(SMSnapShot_t, PruneFlags), offsetof(SMSnapShot_t, LogicalUnmountTime), offsetof(SMSnapShot_t, ShadowCopyId), offsetof(SMSnapShot_t, MountStatus), offsetof(SMSnapShot_t, LastMountStatusUpdateTime), offsetof(SMSnapShot_t, MountOptions), offsetof(SMSnapShot_t, DevMode), offsetof(SMSnapShot_t, UserId), offsetof(SMSnapShot_t, GroupId), offsetof(SMSnapShot_t, LVMInfo), offsetof(SMSnapShot_t, Partition), offsetof(SMSnapShot_t, ReserveField), offsetof(SMSnapShot_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_ExternalSnapId), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_SourceMountPath), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_SnapMountPath), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_UniqueIdentifier), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_ExternalGroup), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_sourceVolumeGUID), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_SnapDeviceName), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_ShadowCopyId), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_MountOptions), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_Partition), ZELDB_PROBE_MEMBER(SMSnapShot, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMSnap, 404, ({offsetof(SMSnap_t, SMSnapId), offsetof(SMSnap_t, SnapShotEngineId), offsetof(SMSnap_t, OriginalSnapEngineId), offsetof(SMSnap_t, ControlHostId), offsetof(SMSnap_t, GroupId), offsetof(SMSnap_t, SnapType), offsetof(SMSnap_t, SnapFlags), offsetof(SMSnap_t, PruneFlags), offsetof(SMSnap_t, SnapStatus), offsetof(SMSnap_t, SnapStatusUpdateTime), offsetof(SMSnap_t, CreationTime), offsetof(SMSnap_t, ReplicationStatus), offsetof(SMSnap_t, DeviceEntryType), offsetof(SMSnap_t, ConnectionType), offsetof(SMSnap_t, SnapSourceDevice), offsetof(SMSnap_t, SnapDevice), offsetof(SMSnap_t, ShadowCopyId), offsetof(SMSnap_t, UniqueIdentifier), offsetof(SMSnap_t, SourceIdentifier), offsetof(SMSnap_t, TargetIdentifier), offsetof(SMSnap_t, OrigRKId), offsetof(SMSnap_t, GUID), offsetof(SMSnap_t, ReserveField1), offsetof(SMSnap_t, ReserveField2), offsetof(SMSnap_t, ReserveFieldStr), offsetof(SMSnap_t, ArrayVolumeId), offsetof(SMSnap_t, LunId), offsetof(SMSnap_t, UsedSpaceBytes), offsetof(SMSnap_t, ReserveField3), offsetof(SMSnap_t, ReserveField4), offsetof(SMSnap_t, ArraySrcDevice), offsetof(SMSnap_t, ArrayTgtDevice)}), ZELDB_PROBE_MEMBER(SMSnap, m_uColumnReserve_SnapSourceDevice), ZELDB_PROBE_MEMBER(SMSnap, m_uColumnReserve_SnapDevice), ZELDB_PROBE_MEMBER(SMSnap, m_uColumnReserve_ShadowCopyId), ZELDB_PROBE_MEMBER(SMSnap, m_uColumnReserve_UniqueIdentifier), ZELDB_PROBE_MEMBER(SMSnap, m_uColumnReserve_SourceIdentifier), ZELDB_PROBE_MEMBER(SMSnap, m_uColumnReserve_TargetIdentifier), ZELDB_PROBE_MEMBER(SMSnap, m_uColumnReserve_ReserveFieldStr), ZELDB_PROBE_MEMBER(SMSnap, m_uColumnReserve_ArraySrcDevice), ZELDB_PROBE_MEMBER(SMSnap, m_uColumnReserve_ArrayTgtDevice)),
    ZELDB_PROBE(SMVolume, 405, ({offsetof(SMVolume_t, SMVolumeId), offsetof(SMVolume_t, SourceClientId), offsetof(SMVolume_t, MountHostId), offsetof(SMVolume_t, RanVikId), offsetof(SMVolume_t, JobId), offsetof(SMVolume_t, ArchFileId), offsetof(SMVolume_t, CopyId), offsetof(SMVolume_t, AppId), offsetof(SMVolume_t, AppTypeId), offsetof(SMVolume_t, PruneFlags), offsetof(SMVolume_t, VolumeFlags), offsetof(SMVolume_t, VolumeStatus), offsetof(SMVolume_t, VolumeStatusUpdateTime), offsetof(SMVolume_t, MountStatus), offsetof(SMVolume_t, MountStatusUpdateTime), offsetof(SMVolume_t, LogicalUnmountTime), offsetof(SMVolume_t, CreationTime), offsetof(SMVolume_t, RetryCount), offsetof(SMVolume_t, DevMode), offsetof(SMVolume_t, UserId), offsetof(SMVolume_t, GroupId), offsetof(SMVolume_t, SnapSource), offsetof(SMVolume_t, MountProxyId), offsetof(SMVolume_t, RemoteOp), offsetof(SMVolume_t, RemoteOpStatus), offsetof(SMVolume_t, VmHostId), offsetof(SMVolume_t, RecoveryPointId), offsetof(SMVolume_t, OriginClientId), offsetof(SMVolume_t, SourcePath), offsetof(SMVolume_t, MountPath), offsetof(SMVolume_t, SourceGUID), offsetof(SMVolume_t, MountGUID), offsetof(SMVolume_t, SourceDevice), offsetof(SMVolume_t, MountDevice), offsetof(SMVolume_t, MountOptions), offsetof(SMVolume_t, ShadowSetId), offsetof(SMVolume_t, ShadowCopyId), offsetof(SMVolume_t, RepBasePath), offsetof(SMVolume_t, RepRelativePath), offsetof(SMVolume_t, OriginSourcePath), offsetof(SMVolume_t, GUID), offsetof(SMVolume_t, ReserveField1), offsetof(SMVolume_t, ReserveField2), offsetof(SMVolume_t, ReserveFieldStr), offsetof(SMVolume_t, SourceVolumeId), offsetof(SMVolume_t, MasterJobId), offsetof(SMVolume_t, PartitionNum), offsetof(SMVolume_t, UsedSpaceBytes), offsetof(SMVolume_t, TotalSpaceBytes), offsetof(SMVolume_t, PseudoClientId), offsetof(SMVolume_t, RequestId), offsetof(SMVolume_t, TotalRetryCount), offsetof(SMVolume_t, GroupingId)}), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_SourcePath), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_MountPath), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_SourceGUID), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_MountGUID), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_SourceDevice), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_MountDevice), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_MountOptions), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_ShadowSetId), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_ShadowCopyId), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_RepBasePath), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_RepRelativePath), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_OriginSourcePath), ZELDB_PROBE_MEMBER(SMVolume, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMVolSnapMap, 408, ({offsetof(SMVolSnapMap_t, SMVolSnapMapId), offsetof(SMVolSnapMap_t, SMVolumeId), offsetof(SMVolSnapMap_t, SMSnapId), offsetof(SMVolSnapMap_t, MetaDataId), offsetof(SMVolSnapMap_t, GroupId), offsetof(SMVolSnapMap_t, PruneFlags), offsetof(SMVolSnapMap_t, OrigRKId), offsetof(SMVolSnapMap_t, GUID), offsetof(SMVolSnapMap_t, ReserveField1), offsetof(SMVolSnapMap_t, ReserveField2), offsetof(SMVolSnapMap_t, ReserveFieldStr), offsetof(SMVolSnapMap_t, Flags), offsetof(SMVolSnapMap_t, GroupType)}), ZELDB_PROBE_MEMBER(SMVolSnapMap, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMVolAction, 409, ({offsetof(SMVolAction_t, SMVolActionId), offsetof(SMVolAction_t, SMVolumeId), offsetof(SMVolAction_t, JobId), offsetof(SMVolAction_t, RanVikId), offsetof(SMVolAction_t, HostId), offsetof(SMVolAction_t, SnapOpType), offsetof(SMVolAction_t, RequestId), offsetof(SMVolAction_t, ActionStatus), offsetof(SMVolAction_t, StartTime), offsetof(SMVolAction_t, ZelMAProcessId), offsetof(SMVolAction_t, ZelMAThreadId), offsetof(SMVolAction_t, ResponseCode), offsetof(SMVolAction_t, CheckCount), offsetof(SMVolAction_t, ModifyTime)})),
    ZELDB_PROBE(SMSnapResource, 410, ({offsetof(SMSnapResource_t, SMResourceId), offsetof(SMSnapResource_t, JobId), offsetof(SMSnapResource_t, SnapShotId), offsetof(SMSnapResource_t, Flags), offsetof(SMSnapResource_t, SMVolumeId), offsetof(SMSnapResource_t, ReserveField1), offsetof(SMSnapResource_t, ReserveField2), offsetof(SMSnapResource_t, ReserveFieldStr), offsetof(SMSnapResource_t, ExpiryInterval)}), ZELDB_PROBE_MEMBER(SMSnapResource, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMMetaData, 406, ({offsetof(SMMetaData_t, MetaDataId), offsetof(SMMetaData_t, MetaDataType), offsetof(SMMetaData_t, RefType), offsetof(SMMetaData_t, RefId), offsetof(SMMetaData_t, PruneFlags), offsetof(SMMetaData_t, MetaData), offsetof(SMMetaData_t, OrigRKId), offsetof(SMMetaData_t, GUID), offsetof(SMMetaData_t, ReserveField1), offsetof(SMMetaData_t, ReserveField2), offsetof(SMMetaData_t, ReserveFieldStr), offsetof(SMMetaData_t, Flags)}), ZELDB_PROBE_MEMBER(SMMetaData, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMMetaDataLVM, 407, ({offsetof(SMMetaDataLVM_t, MetaDataId), offsetof(SMMetaDataLVM_t, MetaDataType), offsetof(SMMetaDataLVM_t, PruneFlags), offsetof(SMMetaDataLVM_t, MetaData), offsetof(SMMetaDataLVM_t, Flags), offsetof(SMMetaDataLVM_t, OrigRKId), offsetof(SMMetaDataLVM_t, GUID)})),
    ZELDB_PROBE(SMMountVolume, 424, ({offsetof(SMMountVolume_t, Id), offsetof(SMMountVolume_t, SMVolumeId), offsetof(SMMountVolume_t, MountHostId), offsetof(SMMountVolume_t, RanVikId), offsetof(SMMountVolume_t, MountJobId), offsetof(SMMountVolume_t, MountFlags), offsetof(SMMountVolume_t, MountStatus), offsetof(SMMountVolume_t, MountStatusUpdateTime), offsetof(SMMountVolume_t, CreationTime), offsetof(SMMountVolume_t, ExpireTime), offsetof(SMMountVolume_t, LogicalUnmountTime), offsetof(SMMountVolume_t, RetryCount), offsetof(SMMountVolume_t, DevMode), offsetof(SMMountVolume_t, UserId), offsetof(SMMountVolume_t, GroupId), offsetof(SMMountVolume_t, MountProxyId), offsetof(SMMountVolume_t, RemoteOp), offsetof(SMMountVolume_t, RemoteOpStatus), offsetof(SMMountVolume_t, VmHostId), offsetof(SMMountVolume_t, MountPath), offsetof(SMMountVolume_t, MountGUID), offsetof(SMMountVolume_t, MountDevice), offsetof(SMMountVolume_t, MountOptions), offsetof(SMMountVolume_t, CloneUID), offsetof(SMMountVolume_t, GUID), offsetof(SMMountVolume_t, ReserveField1), offsetof(SMMountVolume_t, ReserveField2), offsetof(SMMountVolume_t, ReserveFieldStr), offsetof(SMMountVolume_t, RefId), offsetof(SMMountVolume_t, RefType)}), ZELDB_PROBE_MEMBER(SMMountVolume, m_uColumnReserve_MountPath), ZELDB_PROBE_MEMBER(SMMountVolume, m_uColumnReserve_MountGUID), ZELDB_PROBE_MEMBER(SMMountVolume, m_uColumnReserve_MountDevice), ZELDB_PROBE_MEMBER(SMMountVolume, m_uColumnReserve_MountOptions), ZELDB_PROBE_MEMBER(SMMountVolume, m_uColumnReserve_CloneUID), ZELDB_PROBE_MEMBER(SMMountVolume, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMMountSnap, 425, ({offsetof(SMMountSnap_t, Id), offsetof(SMMountSnap_t, SMSnapId), offsetof(SMMountSnap_t, SnapType), offsetof(SMMountSnap_t, SnapFlags), offsetof(SMMountSnap_t, SnapStatus), offsetof(SMMountSnap_t, SnapStatusUpdateTime), offsetof(SMMountSnap_t, CreationTime), offsetof(SMMountSnap_t, RetryCount), offsetof(SMMountSnap_t, DeviceEntryType), offsetof(SMMountSnap_t, ConnectionType), offsetof(SMMountSnap_t, SnapDevice), offsetof(SMMountSnap_t, UniqueIdentifier), offsetof(SMMountSnap_t, SourceIdentifier), offsetof(SMMountSnap_t, TargetIdentifier), offsetof(SMMountSnap_t, OrigRKId), offsetof(SMMountSnap_t, GUID), offsetof(SMMountSnap_t, ReserveField1), offsetof(SMMountSnap_t, ReserveField2), offsetof(SMMountSnap_t, ReserveField3), offsetof(SMMountSnap_t, ReserveField4), offsetof(SMMountSnap_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMMountSnap, m_uColumnReserve_SnapDevice), ZELDB_PROBE_MEMBER(SMMountSnap, m_uColumnReserve_UniqueIdentifier), ZELDB_PROBE_MEMBER(SMMountSnap, m_uColumnReserve_SourceIdentifier), ZELDB_PROBE_MEMBER(SMMountSnap, m_uColumnReserve_TargetIdentifier), ZELDB_PROBE_MEMBER(SMMountSnap, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMMountMap, 426, ({offsetof(SMMountMap_t, SMMountMapId), offsetof(SMMountMap_t, SMVolSnapMapId), offsetof(SMMountMap_t, SMVolumeId), offsetof(SMMountMap_t, SMMountVolumeId), offsetof(SMMountMap_t, SMSnapId), offsetof(SMMountMap_t, SMMountSnapId), offsetof(SMMountMap_t, MetaDataId), offsetof(SMMountMap_t, MountMetaDataId), offsetof(SMMountMap_t, GroupId), offsetof(SMMountMap_t, PruneFlags), offsetof(SMMountMap_t, OrigRKId), offsetof(SMMountMap_t, GUID), offsetof(SMMountMap_t, ReserveField1), offsetof(SMMountMap_t, ReserveField2), offsetof(SMMountMap_t, ReserveFieldStr), offsetof(SMMountMap_t, Flags)}), ZELDB_PROBE_MEMBER(SMMountMap, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMActiveSnap, 468, ({offsetof(SMActiveSnap_t, SMActiveSnapId), offsetof(SMActiveSnap_t, SMSnapId), offsetof(SMActiveSnap_t, ArrayNum), offsetof(SMActiveSnap_t, SourceDevice), offsetof(SMActiveSnap_t, TargetDevice), offsetof(SMActiveSnap_t, Flags), offsetof(SMActiveSnap_t, Status), offsetof(SMActiveSnap_t, CreationTime), offsetof(SMActiveSnap_t, OrigRKId), offsetof(SMActiveSnap_t, GUID)}), ZELDB_PROBE_MEMBER(SMActiveSnap, m_uColumnReserve_SourceDevice), ZELDB_PROBE_MEMBER(SMActiveSnap, m_uColumnReserve_TargetDevice)),
    ZELDB_PROBE(SMSnapSMT, 469, ({offsetof(SMSnapSMT_t, SMSnapId), offsetof(SMSnapSMT_t, MetaDataId), offsetof(SMSnapSMT_t, MetaDataType), offsetof(SMSnapSMT_t, ArrayName), offsetof(SMSnapSMT_t, VolumeName), offsetof(SMSnapSMT_t, ReserveField1), offsetof(SMSnapSMT_t, ReserveField2), offsetof(SMSnapSMT_t, ReserveFieldStr), offsetof(SMSnapSMT_t, Flags)}), ZELDB_PROBE_MEMBER(SMSnapSMT, m_uColumnReserve_ArrayName), ZELDB_PROBE_MEMBER(SMSnapSMT, m_uColumnReserve_VolumeName), ZELDB_PROBE_MEMBER(SMSnapSMT, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMLogger, 440, ({offsetof(SMLogger_t, Id), offsetof(SMLogger_t, MediaAgentId), offsetof(SMLogger_t, RefId), offsetof(SMLogger_t, RefType), offsetof(SMLogger_t, LogTime), offsetof(SMLogger_t, Message), offsetof(SMLogger_t, XMLData)})),
    ZELDB_PROBE(SMPruningList, 470, ({offsetof(SMPruningList_t, SMSnapId), offsetof(SMPruningList_t, SnapShotEngineId), offsetof(SMPruningList_t, ControlHostId), offsetof(SMPruningList_t, GroupKey), offsetof(SMPruningList_t, SourceClientId), offsetof(SMPruningList_t, CreationTime), offsetof(SMPruningList_t, PruneMA), offsetof(SMPruningList_t, Status), offsetof(SMPruningList_t, StatusUpdateTime), offsetof(SMPruningList_t, RetryCount), offsetof(SMPruningList_t, TotalRetryCount), offsetof(SMPruningList_t, SnapMetaDataId)})),
    ZELDB_PROBE(SMReconStats, 480, ({offsetof(SMReconStats_t, ReconStatId), offsetof(SMReconStats_t, SnapShotEngineId), offsetof(SMReconStats_t, ControlHostId), offsetof(SMReconStats_t, RanVikId), offsetof(SMReconStats_t, ReconJobId), offsetof(SMReconStats_t, ReconHostId), offsetof(SMReconStats_t, FirstSMSnapId), offsetof(SMReconStats_t, LastSMSnapId), offsetof(SMReconStats_t, TotalSnaps), offsetof(SMReconStats_t, InvalidSnaps), offsetof(SMReconStats_t, CreationTime), offsetof(SMReconStats_t, UpdateTime), offsetof(SMReconStats_t, ReserveField1), offsetof(SMReconStats_t, ReserveField2)})),
    ZELDB_PROBE(SMSCSITarget, 476, ({offsetof(SMSCSITarget_t, TargetId), offsetof(SMSCSITarget_t, ClientId), offsetof(SMSCSITarget_t, TargetIQN), offsetof(SMSCSITarget_t, TargetPwd), offsetof(SMSCSITarget_t, TargetDesc)})),
    ZELDB_PROBE(SMSCSILUN, 477, ({offsetof(SMSCSILUN_t, LUNId), offsetof(SMSCSILUN_t, HostLUNNum), offsetof(SMSCSILUN_t, LUNVPD), offsetof(SMSCSILUN_t, InitiatorClientId), offsetof(SMSCSILUN_t, TargetClientId), offsetof(SMSCSILUN_t, TargetId), offsetof(SMSCSILUN_t, SMMountSnapId), offsetof(SMSCSILUN_t, InitiatorIQN)})),
    ZELDB_PROBE(SMSCSILUNProperties, 478, ({offsetof(SMSCSILUNProperties_t, LUNId), offsetof(SMSCSILUNProperties_t, AttrName), offsetof(SMSCSILUNProperties_t, AttrType), offsetof(SMSCSILUNProperties_t, AttrVal), offsetof(SMSCSILUNProperties_t, CreationTime), offsetof(SMSCSILUNProperties_t, UpdateTime)})),
    ZELDB_PROBE(SMTestCloneDetails, 479, ({offsetof(SMTestCloneDetails_t, Id), offsetof(SMTestCloneDetails_t, OpJobId), offsetof(SMTestCloneDetails_t, SourceClientId), offsetof(SMTestCloneDetails_t, SourceInstanceId), offsetof(SMTestCloneDetails_t, SourceSubclientId), offsetof(SMTestCloneDetails_t, TargetClientId), offsetof(SMTestCloneDetails_t, TargetInstanceId), offsetof(SMTestCloneDetails_t, TargetSubclientId), offsetof(SMTestCloneDetails_t, ParentJobId), offsetof(SMTestCloneDetails_t, SrcEntityType), offsetof(SMTestCloneDetails_t, SourceEntityName), offsetof(SMTestCloneDetails_t, TgtEntityType), offsetof(SMTestCloneDetails_t, TargetEntityName), offsetof(SMTestCloneDetails_t, CreationTime), offsetof(SMTestCloneDetails_t, DeleteTime), offsetof(SMTestCloneDetails_t, ModifyTime), offsetof(SMTestCloneDetails_t, LastAlertTime), offsetof(SMTestCloneDetails_t, OpStatus), offsetof(SMTestCloneDetails_t, GUID), offsetof(SMTestCloneDetails_t, ReasonCode), offsetof(SMTestCloneDetails_t, StatusMsg), offsetof(SMTestCloneDetails_t, ParentId), offsetof(SMTestCloneDetails_t, Flags), offsetof(SMTestCloneDetails_t, ReserveField1), offsetof(SMTestCloneDetails_t, ReserveField2), offsetof(SMTestCloneDetails_t, ReserveFieldStr), offsetof(SMTestCloneDetails_t, UserId)}), ZELDB_PROBE_MEMBER(SMTestCloneDetails, m_uColumnReserve_SourceEntityName), ZELDB_PROBE_MEMBER(SMTestCloneDetails, m_uColumnReserve_TargetEntityName), ZELDB_PROBE_MEMBER(SMTestCloneDetails, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMRelation, 414, ({offsetof(SMRelation_t, SMRelationId), offsetof(SMRelation_t, GUID), offsetof(SMRelation_t, OrigRKId), offsetof(SMRelation_t, ControlHostId), offsetof(SMRelation_t, ExtRelationId), offsetof(SMRelation_t, ExtRelationName), offsetof(SMRelation_t, Flags)}), ZELDB_PROBE_MEMBER(SMRelation, m_uColumnReserve_ExtRelationId), ZELDB_PROBE_MEMBER(SMRelation, m_uColumnReserve_ExtRelationName)),
    ZELDB_PROBE(SMRelationInfo, 415, ({offsetof(SMRelationInfo_t, SMRelationId), offsetof(SMRelationInfo_t, ProtectionPolicy), offsetof(SMRelationInfo_t, CreationTime), offsetof(SMRelationInfo_t, LastModifiedTime), offsetof(SMRelationInfo_t, DeleteTime)}), ZELDB_PROBE_MEMBER(SMRelationInfo, m_uColumnReserve_ProtectionPolicy)),
    ZELDB_PROBE(SMRelationNode, 416, ({offsetof(SMRelationNode_t, SMRelationNodeId), offsetof(SMRelationNode_t, SMRelationId), offsetof(SMRelationNode_t, ExtNodeId), offsetof(SMRelationNode_t, vFiler), offsetof(SMRelationNode_t, Flags), offsetof(SMRelationNode_t, GUID), offsetof(SMRelationNode_t, OrigRKId), offsetof(SMRelationNode_t, vFilerId)}), ZELDB_PROBE_MEMBER(SMRelationNode, m_uColumnReserve_ExtNodeId), ZELDB_PROBE_MEMBER(SMRelationNode, m_uColumnReserve_vFiler)),
    ZELDB_PROBE(SMCopyToRelationMap, 417, ({offsetof(SMCopyToRelationMap_t, ArchGroupCopyId), offsetof(SMCopyToRelationMap_t, ControlHostId), offsetof(SMCopyToRelationMap_t, SMRelationId), offsetof(SMCopyToRelationMap_t, SMRelationNodeId), offsetof(SMCopyToRelationMap_t, Flags)})),
    ZELDB_PROBE(SMRelationNodeInfo, 418, ({offsetof(SMRelationNodeInfo_t, SMRelationNodeId), offsetof(SMRelationNodeInfo_t, ProvisionPolicy), offsetof(SMRelationNodeInfo_t, NodeRelation), offsetof(SMRelationNodeInfo_t, ResourcePools)}), ZELDB_PROBE_MEMBER(SMRelationNodeInfo, m_uColumnReserve_ProvisionPolicy), ZELDB_PROBE_MEMBER(SMRelationNodeInfo, m_uColumnReserve_NodeRelation)),
    ZELDB_PROBE(SMDataSet, 419, ({offsetof(SMDataSet_t, DataSetId), offsetof(SMDataSet_t, ControlHostId), offsetof(SMDataSet_t, SMRelationId), offsetof(SMDataSet_t, ExtDataSetId), offsetof(SMDataSet_t, ExtDataSetName), offsetof(SMDataSet_t, Flags), offsetof(SMDataSet_t, OrigRKId), offsetof(SMDataSet_t, GUID), offsetof(SMDataSet_t, AgedTime), offsetof(SMDataSet_t, AgedBy)}), ZELDB_PROBE_MEMBER(SMDataSet, m_uColumnReserve_ExtDataSetId), ZELDB_PROBE_MEMBER(SMDataSet, m_uColumnReserve_ExtDataSetName)),
    ZELDB_PROBE(SMDataSetToSubClientMap, 420, ({offsetof(SMDataSetToSubClientMap_t, AppId), offsetof(SMDataSetToSubClientMap_t, ControlHostId), offsetof(SMDataSetToSubClientMap_t, SMRelationId), offsetof(SMDataSetToSubClientMap_t, DataSetId), offsetof(SMDataSetToSubClientMap_t, Flags), offsetof(SMDataSetToSubClientMap_t, ArchGroupId), offsetof(SMDataSetToSubClientMap_t, AgedTime), offsetof(SMDataSetToSubClientMap_t, AgedBy)})),
    ZELDB_PROBE(SMDataSetInfo, 421, ({offsetof(SMDataSetInfo_t, DataSetId), offsetof(SMDataSetInfo_t, DataSetDescription), offsetof(SMDataSetInfo_t, ConformanceStatus), offsetof(SMDataSetInfo_t, CreationTime), offsetof(SMDataSetInfo_t, LastModifiedTime), offsetof(SMDataSetInfo_t, DeleteTime), offsetof(SMDataSetInfo_t, Properties)}), ZELDB_PROBE_MEMBER(SMDataSetInfo, m_uColumnReserve_DataSetDescription), ZELDB_PROBE_MEMBER(SMDataSetInfo, m_uColumnReserve_ConformanceStatus)),
    ZELDB_PROBE(SMDataSetNodeInfo, 441, ({offsetof(SMDataSetNodeInfo_t, Id), offsetof(SMDataSetNodeInfo_t, DataSetInfoId), offsetof(SMDataSetNodeInfo_t, NodeRelation), offsetof(SMDataSetNodeInfo_t, FilerName), offsetof(SMDataSetNodeInfo_t, VolumeName), offsetof(SMDataSetNodeInfo_t, ProvisioningPolicy), offsetof(SMDataSetNodeInfo_t, ResourcePool), offsetof(SMDataSetNodeInfo_t, vFilerUnit), offsetof(SMDataSetNodeInfo_t, NodeId), offsetof(SMDataSetNodeInfo_t, Flags), offsetof(SMDataSetNodeInfo_t, VolumeTotalSpaceMB), offsetof(SMDataSetNodeInfo_t, VolumeUsedSpaceMB), offsetof(SMDataSetNodeInfo_t, VolumeFreeSpaceMB), offsetof(SMDataSetNodeInfo_t, LagTime), offsetof(SMDataSetNodeInfo_t, CreationTime), offsetof(SMDataSetNodeInfo_t, UpdateTime), offsetof(SMDataSetNodeInfo_t, DeleteTime), offsetof(SMDataSetNodeInfo_t, Properties), offsetof(SMDataSetNodeInfo_t, ReserveField1), offsetof(SMDataSetNodeInfo_t, ReserveField2), offsetof(SMDataSetNodeInfo_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMDataSetNodeInfo, m_uColumnReserve_NodeRelation), ZELDB_PROBE_MEMBER(SMDataSetNodeInfo, m_uColumnReserve_FilerName), ZELDB_PROBE_MEMBER(SMDataSetNodeInfo, m_uColumnReserve_VolumeName), ZELDB_PROBE_MEMBER(SMDataSetNodeInfo, m_uColumnReserve_ProvisioningPolicy), ZELDB_PROBE_MEMBER(SMDataSetNodeInfo, m_uColumnReserve_ResourcePool), ZELDB_PROBE_MEMBER(SMDataSetNodeInfo, m_uColumnReserve_vFilerUnit), ZELDB_PROBE_MEMBER(SMDataSetNodeInfo, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMDataSetMember, 422, ({offsetof(SMDataSetMember_t, DataSetMemberId), offsetof(SMDataSetMember_t, DataSetId), offsetof(SMDataSetMember_t, AppId), offsetof(SMDataSetMember_t, ExtDataSetMemberId), offsetof(SMDataSetMember_t, ExtDataSetMemberName), offsetof(SMDataSetMember_t, SMRelationId), offsetof(SMDataSetMember_t, Flags), offsetof(SMDataSetMember_t, OrigRKId), offsetof(SMDataSetMember_t, GUID), offsetof(SMDataSetMember_t, CreatedTime), offsetof(SMDataSetMember_t, ModifiedTime), offsetof(SMDataSetMember_t, AgedTime), offsetof(SMDataSetMember_t, AgedBy)}), ZELDB_PROBE_MEMBER(SMDataSetMember, m_uColumnReserve_ExtDataSetMemberId), ZELDB_PROBE_MEMBER(SMDataSetMember, m_uColumnReserve_ExtDataSetMemberName)),
    ZELDB_PROBE(SMDataSetMemberInfo, 423, ({offsetof(SMDataSetMemberInfo_t, DataSetMemberId), offsetof(SMDataSetMemberInfo_t, SMRelationNodeId), offsetof(SMDataSetMemberInfo_t, ArrayId), offsetof(SMDataSetMemberInfo_t, ArrayVolumeId), offsetof(SMDataSetMemberInfo_t, vFilerUnit), offsetof(SMDataSetMemberInfo_t, LagTime), offsetof(SMDataSetMemberInfo_t, CreationTime), offsetof(SMDataSetMemberInfo_t, UpdateTime), offsetof(SMDataSetMemberInfo_t, DeleteTime), offsetof(SMDataSetMemberInfo_t, Properties), offsetof(SMDataSetMemberInfo_t, SourceMemberId), offsetof(SMDataSetMemberInfo_t, MemberType)})),
    ZELDB_PROBE(SMDatasetToMemberMap, 442, ({offsetof(SMDatasetToMemberMap_t, DSMemberId), offsetof(SMDatasetToMemberMap_t, DataSetId), offsetof(SMDatasetToMemberMap_t, DFMMemberId), offsetof(SMDatasetToMemberMap_t, DatasetMember), offsetof(SMDatasetToMemberMap_t, Flags), offsetof(SMDatasetToMemberMap_t, CreatedTime), offsetof(SMDatasetToMemberMap_t, ModifiedTime), offsetof(SMDatasetToMemberMap_t, AgedTime), offsetof(SMDatasetToMemberMap_t, AgedBy)})),
    ZELDB_PROBE(SMSnapToDatasetMemberMap, 443, ({offsetof(SMSnapToDatasetMemberMap_t, SMSnapId), offsetof(SMSnapToDatasetMemberMap_t, DSMemberId), offsetof(SMSnapToDatasetMemberMap_t, Flags)})),
    ZELDB_PROBE(SMSnapToSnap, 412, ({offsetof(SMSnapToSnap_t, SnapToSnapId), offsetof(SMSnapToSnap_t, SrcCtrlHostId), offsetof(SMSnapToSnap_t, SrcPath), offsetof(SMSnapToSnap_t, TgtCtrlHostId), offsetof(SMSnapToSnap_t, TgtPath), offsetof(SMSnapToSnap_t, CopyId), offsetof(SMSnapToSnap_t, OrigRKId), offsetof(SMSnapToSnap_t, GUID), offsetof(SMSnapToSnap_t, ReserveField1), offsetof(SMSnapToSnap_t, ReserveField2), offsetof(SMSnapToSnap_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMSnapToSnap, m_uColumnReserve_SrcPath), ZELDB_PROBE_MEMBER(SMSnapToSnap, m_uColumnReserve_TgtPath), ZELDB_PROBE_MEMBER(SMSnapToSnap, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMArrayReplicaPairs, 471, ({offsetof(SMArrayReplicaPairs_t, ReplicaPairId), offsetof(SMArrayReplicaPairs_t, ArchGroupCopyId), offsetof(SMArrayReplicaPairs_t, SrcArrayNum), offsetof(SMArrayReplicaPairs_t, TgtArrayNum), offsetof(SMArrayReplicaPairs_t, Flags), offsetof(SMArrayReplicaPairs_t, ReserveFieldInt1), offsetof(SMArrayReplicaPairs_t, ReserveFieldInt2), offsetof(SMArrayReplicaPairs_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMArrayReplicaPairs, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMReplicaEntities, 472, ({offsetof(SMReplicaEntities_t, ReplicaEntityId), offsetof(SMReplicaEntities_t, ArrayNum), offsetof(SMReplicaEntities_t, EntityType), offsetof(SMReplicaEntities_t, EntityId), offsetof(SMReplicaEntities_t, EntityName), offsetof(SMReplicaEntities_t, Flags), offsetof(SMReplicaEntities_t, ReserveFieldInt1), offsetof(SMReplicaEntities_t, ReserveFieldInt2), offsetof(SMReplicaEntities_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMReplicaEntities, m_uColumnReserve_EntityId), ZELDB_PROBE_MEMBER(SMReplicaEntities, m_uColumnReserve_EntityName), ZELDB_PROBE_MEMBER(SMReplicaEntities, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMReplicaGroup, 473, ({offsetof(SMReplicaGroup_t, ReplicaGroupId), offsetof(SMReplicaGroup_t, SrcEntityId), offsetof(SMReplicaGroup_t, TgtEntityId), offsetof(SMReplicaGroup_t, GroupId), offsetof(SMReplicaGroup_t, GroupName), offsetof(SMReplicaGroup_t, GroupType), offsetof(SMReplicaGroup_t, Flags), offsetof(SMReplicaGroup_t, ReserveFieldInt1), offsetof(SMReplicaGroup_t, ReserveFieldInt2), offsetof(SMReplicaGroup_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMReplicaGroup, m_uColumnReserve_GroupId), ZELDB_PROBE_MEMBER(SMReplicaGroup, m_uColumnReserve_GroupName), ZELDB_PROBE_MEMBER(SMReplicaGroup, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMReplicaGroupMap, 474, ({offsetof(SMReplicaGroupMap_t, ReplicaGroupId), offsetof(SMReplicaGroupMap_t, CopyId), offsetof(SMReplicaGroupMap_t, AppId), offsetof(SMReplicaGroupMap_t, Flags), offsetof(SMReplicaGroupMap_t, ReserveFieldInt1), offsetof(SMReplicaGroupMap_t, ReserveFieldInt2), offsetof(SMReplicaGroupMap_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMReplicaGroupMap, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMSnapToReplicaGroupMap, 475, ({offsetof(SMSnapToReplicaGroupMap_t, SMSnapId), offsetof(SMSnapToReplicaGroupMap_t, AppId), offsetof(SMSnapToReplicaGroupMap_t, CopyId), offsetof(SMSnapToReplicaGroupMap_t, ReplicaGroupId)})),
    ZELDB_PROBE(SMExternalJobMapHist, 481, ({offsetof(SMExternalJobMapHist_t, AuxCopyJobId), offsetof(SMExternalJobMapHist_t, RanVikId), offsetof(SMExternalJobMapHist_t, ArchGroupCopyId), offsetof(SMExternalJobMapHist_t, ControlHostId), offsetof(SMExternalJobMapHist_t, DataSetId), offsetof(SMExternalJobMapHist_t, ExtBackupVersion), offsetof(SMExternalJobMapHist_t, ExtBackupInstanceId), offsetof(SMExternalJobMapHist_t, ExtJobId), offsetof(SMExternalJobMapHist_t, Status), offsetof(SMExternalJobMapHist_t, FailureReason), offsetof(SMExternalJobMapHist_t, BytesTransfered), offsetof(SMExternalJobMapHist_t, LastModifiedTime), offsetof(SMExternalJobMapHist_t, Flags), offsetof(SMExternalJobMapHist_t, ReserveField1), offsetof(SMExternalJobMapHist_t, ReserveField2), offsetof(SMExternalJobMapHist_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMExternalJobMapHist, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMExternalJobMapHistSID, 482, ({offsetof(SMExternalJobMapHistSID_t, AuxCopyJobId), offsetof(SMExternalJobMapHistSID_t, RanVikId), offsetof(SMExternalJobMapHistSID_t, ArchGroupCopyId), offsetof(SMExternalJobMapHistSID_t, ControlHostId), offsetof(SMExternalJobMapHistSID_t, DataSetId), offsetof(SMExternalJobMapHistSID_t, DataSetSID), offsetof(SMExternalJobMapHistSID_t, ExtBackupVersion), offsetof(SMExternalJobMapHistSID_t, ExtBackupVersionSID), offsetof(SMExternalJobMapHistSID_t, ExtBackupInstanceId), offsetof(SMExternalJobMapHistSID_t, ExtBackupInstanceSID), offsetof(SMExternalJobMapHistSID_t, ExtJobId), offsetof(SMExternalJobMapHistSID_t, ExtJobSID), offsetof(SMExternalJobMapHistSID_t, Status), offsetof(SMExternalJobMapHistSID_t, FailureReason), offsetof(SMExternalJobMapHistSID_t, BytesTransfered), offsetof(SMExternalJobMapHistSID_t, LastModifiedTime), offsetof(SMExternalJobMapHistSID_t, Flags), offsetof(SMExternalJobMapHistSID_t, ReserveField1), offsetof(SMExternalJobMapHistSID_t, ReserveField2), offsetof(SMExternalJobMapHistSID_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMExternalJobMapHistSID, m_uColumnReserve_DataSetSID), ZELDB_PROBE_MEMBER(SMExternalJobMapHistSID, m_uColumnReserve_ExtBackupVersionSID), ZELDB_PROBE_MEMBER(SMExternalJobMapHistSID, m_uColumnReserve_ExtBackupInstanceSID), ZELDB_PROBE_MEMBER(SMExternalJobMapHistSID, m_uColumnReserve_ExtJobSID)),
    ZELDB_PROBE(SMJobCopyToBackupIDMap, 483, ({offsetof(SMJobCopyToBackupIDMap_t, JobId), offsetof(SMJobCopyToBackupIDMap_t, RanVikId), offsetof(SMJobCopyToBackupIDMap_t, ArchGroupCopyId), offsetof(SMJobCopyToBackupIDMap_t, ControlHostId), offsetof(SMJobCopyToBackupIDMap_t, DataSetId), offsetof(SMJobCopyToBackupIDMap_t, ExtBackupVersion), offsetof(SMJobCopyToBackupIDMap_t, ExtBackupInstanceId), offsetof(SMJobCopyToBackupIDMap_t, Flags), offsetof(SMJobCopyToBackupIDMap_t, ReserveField1), offsetof(SMJobCopyToBackupIDMap_t, ReserveField2), offsetof(SMJobCopyToBackupIDMap_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMJobCopyToBackupIDMap, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SMJobCopyToBackupSIDMap, 484, ({offsetof(SMJobCopyToBackupSIDMap_t, JobId), offsetof(SMJobCopyToBackupSIDMap_t, RanVikId), offsetof(SMJobCopyToBackupSIDMap_t, ArchGroupCopyId), offsetof(SMJobCopyToBackupSIDMap_t, ControlHostId), offsetof(SMJobCopyToBackupSIDMap_t, SMRelationId), offsetof(SMJobCopyToBackupSIDMap_t, DataSetId), offsetof(SMJobCopyToBackupSIDMap_t, DataSetSID), offsetof(SMJobCopyToBackupSIDMap_t, ExtBackupVersion), offsetof(SMJobCopyToBackupSIDMap_t, ExtBackupVersionSID), offsetof(SMJobCopyToBackupSIDMap_t, ExtBackupInstanceId), offsetof(SMJobCopyToBackupSIDMap_t, ExtBackupInstanceSID), offsetof(SMJobCopyToBackupSIDMap_t, Flags), offsetof(SMJobCopyToBackupSIDMap_t, ReserveField1), offsetof(SMJobCopyToBackupSIDMap_t, ReserveField2), offsetof(SMJobCopyToBackupSIDMap_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SMJobCopyToBackupSIDMap, m_uColumnReserve_DataSetSID), ZELDB_PROBE_MEMBER(SMJobCopyToBackupSIDMap, m_uColumnReserve_ExtBackupVersionSID), ZELDB_PROBE_MEMBER(SMJobCopyToBackupSIDMap, m_uColumnReserve_ExtBackupInstanceSID)),
    ZELDB_PROBE(SProvManager, 446, ({offsetof(SProvManager_t, ManagerId), offsetof(SProvManager_t, UserId), offsetof(SProvManager_t, GroupId), offsetof(SProvManager_t, Enabled), offsetof(SProvManager_t, Flags)})),
    ZELDB_PROBE(SProvHost, 447, ({offsetof(SProvHost_t, SProvHostId), offsetof(SProvHost_t, ClientId), offsetof(SProvHost_t, UserId), offsetof(SProvHost_t, GroupId), offsetof(SProvHost_t, Enabled), offsetof(SProvHost_t, Flags), offsetof(SProvHost_t, ReserveField1), offsetof(SProvHost_t, ReserveField2), offsetof(SProvHost_t, ReserveFieldStr), offsetof(SProvHost_t, Description)}), ZELDB_PROBE_MEMBER(SProvHost, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvCriteria, 448, ({offsetof(SProvCriteria_t, CriteriaId), offsetof(SProvCriteria_t, Name), offsetof(SProvCriteria_t, Enabled), offsetof(SProvCriteria_t, Flags), offsetof(SProvCriteria_t, ReserveField1), offsetof(SProvCriteria_t, ReserveField2), offsetof(SProvCriteria_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SProvCriteria, m_uColumnReserve_Name), ZELDB_PROBE_MEMBER(SProvCriteria, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvProtocol, 449, ({offsetof(SProvProtocol_t, ProtocolId), offsetof(SProvProtocol_t, Name), offsetof(SProvProtocol_t, Enabled), offsetof(SProvProtocol_t, Flags), offsetof(SProvProtocol_t, ReserveField1), offsetof(SProvProtocol_t, ReserveField2), offsetof(SProvProtocol_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SProvProtocol, m_uColumnReserve_Name), ZELDB_PROBE_MEMBER(SProvProtocol, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvArray, 450, ({offsetof(SProvArray_t, ArrayNum), offsetof(SProvArray_t, HighWaterMark), offsetof(SProvArray_t, WarningWaterMark), offsetof(SProvArray_t, Enabled), offsetof(SProvArray_t, Flags), offsetof(SProvArray_t, ReserveField1), offsetof(SProvArray_t, ReserveField2), offsetof(SProvArray_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SProvArray, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvArrayCapabilities, 451, ({offsetof(SProvArrayCapabilities_t, CapabilityId), offsetof(SProvArrayCapabilities_t, ArrayNum), offsetof(SProvArrayCapabilities_t, Critieria), offsetof(SProvArrayCapabilities_t, ProtocolId), offsetof(SProvArrayCapabilities_t, Priority), offsetof(SProvArrayCapabilities_t, Enabled), offsetof(SProvArrayCapabilities_t, Flags), offsetof(SProvArrayCapabilities_t, ReserveField1), offsetof(SProvArrayCapabilities_t, ReserveField2), offsetof(SProvArrayCapabilities_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SProvArrayCapabilities, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvStoragePool, 452, ({offsetof(SProvStoragePool_t, StoragePoolId), offsetof(SProvStoragePool_t, ArrayNum), offsetof(SProvStoragePool_t, HighWaterMark), offsetof(SProvStoragePool_t, WarningWaterMark), offsetof(SProvStoragePool_t, Enabled), offsetof(SProvStoragePool_t, Flags), offsetof(SProvStoragePool_t, ReserveField1), offsetof(SProvStoragePool_t, ReserveField2), offsetof(SProvStoragePool_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SProvStoragePool, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvArrayVolume, 453, ({offsetof(SProvArrayVolume_t, VolumeId), offsetof(SProvArrayVolume_t, StoragePoolId), offsetof(SProvArrayVolume_t, ArrayNum), offsetof(SProvArrayVolume_t, Enabled), offsetof(SProvArrayVolume_t, Flags), offsetof(SProvArrayVolume_t, ReserveField1), offsetof(SProvArrayVolume_t, ReserveField2), offsetof(SProvArrayVolume_t, ReserveFieldStr), offsetof(SProvArrayVolume_t, UserId)}), ZELDB_PROBE_MEMBER(SProvArrayVolume, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvEndPoint, 454, ({offsetof(SProvEndPoint_t, EndPointId), offsetof(SProvEndPoint_t, ClientId), offsetof(SProvEndPoint_t, Enabled), offsetof(SProvEndPoint_t, Flags), offsetof(SProvEndPoint_t, ReserveField1), offsetof(SProvEndPoint_t, ReserveField2), offsetof(SProvEndPoint_t, ReserveFieldStr), offsetof(SProvEndPoint_t, UserId)}), ZELDB_PROBE_MEMBER(SProvEndPoint, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SprovAllocationPolicyType, 455, ({offsetof(SprovAllocationPolicyType_t, policyTypeId), offsetof(SprovAllocationPolicyType_t, policyTypeName), offsetof(SprovAllocationPolicyType_t, description), offsetof(SprovAllocationPolicyType_t, createdBy), offsetof(SprovAllocationPolicyType_t, createdTime), offsetof(SprovAllocationPolicyType_t, modifiedTime), offsetof(SprovAllocationPolicyType_t, flags)})),
    ZELDB_PROBE(SprovAllocationPolicy, 456, ({offsetof(SprovAllocationPolicy_t, policyId), offsetof(SprovAllocationPolicy_t, policyName), offsetof(SprovAllocationPolicy_t, description), offsetof(SprovAllocationPolicy_t, policyTypeId), offsetof(SprovAllocationPolicy_t, userQuotaInBytes), offsetof(SprovAllocationPolicy_t, createdTime), offsetof(SprovAllocationPolicy_t, modifiedTime), offsetof(SprovAllocationPolicy_t, flags), offsetof(SprovAllocationPolicy_t, createdby), offsetof(SprovAllocationPolicy_t, expirationPeriod)})),
    ZELDB_PROBE(SprovPolicyToUserMap, 461, ({offsetof(SprovPolicyToUserMap_t, policyId), offsetof(SprovPolicyToUserMap_t, userOrGroupId), offsetof(SprovPolicyToUserMap_t, isGroup)})),
    ZELDB_PROBE(SprovAllocationPolicyFilerProp, 457, ({offsetof(SprovAllocationPolicyFilerProp_t, policyId), offsetof(SprovAllocationPolicyFilerProp_t, filerId), offsetof(SprovAllocationPolicyFilerProp_t, filerType), offsetof(SprovAllocationPolicyFilerProp_t, createdTime), offsetof(SprovAllocationPolicyFilerProp_t, modifiedTime), offsetof(SprovAllocationPolicyFilerProp_t, selectionType), offsetof(SprovAllocationPolicyFilerProp_t, flags), offsetof(SprovAllocationPolicyFilerProp_t, arrayNum)})),
    ZELDB_PROBE(SprovAllocationPolicyFilerFilter, 458, ({offsetof(SprovAllocationPolicyFilerFilter_t, policyId), offsetof(SprovAllocationPolicyFilerFilter_t, filerId), offsetof(SprovAllocationPolicyFilerFilter_t, filerType), offsetof(SprovAllocationPolicyFilerFilter_t, createdTime), offsetof(SprovAllocationPolicyFilerFilter_t, modifiedTime), offsetof(SprovAllocationPolicyFilerFilter_t, flags), offsetof(SprovAllocationPolicyFilerFilter_t, arrayNum)})),
    ZELDB_PROBE(SprovAllocationPolicyResourcePool, 459, ({offsetof(SprovAllocationPolicyResourcePool_t, policyId), offsetof(SprovAllocationPolicyResourcePool_t, aggregateName), offsetof(SprovAllocationPolicyResourcePool_t, createdTime), offsetof(SprovAllocationPolicyResourcePool_t, modifiedTime), offsetof(SprovAllocationPolicyResourcePool_t, flags), offsetof(SprovAllocationPolicyResourcePool_t, arrayNum), offsetof(SprovAllocationPolicyResourcePool_t, aggregateId)})),
    ZELDB_PROBE(SprovAllocationPolicyResourcePoolFilter, 460, ({offsetof(SprovAllocationPolicyResourcePoolFilter_t, policyId), offsetof(SprovAllocationPolicyResourcePoolFilter_t, aggregateName), offsetof(SprovAllocationPolicyResourcePoolFilter_t, createdTime), offsetof(SprovAllocationPolicyResourcePoolFilter_t, modifiedTime), offsetof(SprovAllocationPolicyResourcePoolFilter_t, flags), offsetof(SprovAllocationPolicyResourcePoolFilter_t, arrayNum), offsetof(SprovAllocationPolicyResourcePoolFilter_t, aggregateId)})),
    ZELDB_PROBE(SProvLUN, 462, ({offsetof(SProvLUN_t, LUNId), offsetof(SProvLUN_t, VolumeId), offsetof(SProvLUN_t, StoragePoolId), offsetof(SProvLUN_t, ArrayNum), offsetof(SProvLUN_t, UserId), offsetof(SProvLUN_t, Criteria), offsetof(SProvLUN_t, ExpirationDate), offsetof(SProvLUN_t, HighWaterMark), offsetof(SProvLUN_t, WarningWaterMark), offsetof(SProvLUN_t, Enabled), offsetof(SProvLUN_t, Flags), offsetof(SProvLUN_t, ReserveField1), offsetof(SProvLUN_t, ReserveField2), offsetof(SProvLUN_t, ReserveFieldStr), offsetof(SProvLUN_t, OSType), offsetof(SProvLUN_t, Description), offsetof(SProvLUN_t, Status), offsetof(SProvLUN_t, PolicyId)}), ZELDB_PROBE_MEMBER(SProvLUN, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvMountLUN, 463, ({offsetof(SProvMountLUN_t, LUNId), offsetof(SProvMountLUN_t, EndPointId), offsetof(SProvMountLUN_t, MountHostId), offsetof(SProvMountLUN_t, MountPath), offsetof(SProvMountLUN_t, ProtocolId), offsetof(SProvMountLUN_t, UserId), offsetof(SProvMountLUN_t, Enabled), offsetof(SProvMountLUN_t, Flags), offsetof(SProvMountLUN_t, ReserveField1), offsetof(SProvMountLUN_t, ReserveField2), offsetof(SProvMountLUN_t, ReserveFieldStr), offsetof(SProvMountLUN_t, MountLunId)}), ZELDB_PROBE_MEMBER(SProvMountLUN, m_uColumnReserve_MountPath), ZELDB_PROBE_MEMBER(SProvMountLUN, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvAction, 464, ({offsetof(SProvAction_t, ActionId), offsetof(SProvAction_t, OpType), offsetof(SProvAction_t, Status), offsetof(SProvAction_t, LUNId), offsetof(SProvAction_t, HostId), offsetof(SProvAction_t, UserId), offsetof(SProvAction_t, Criteria), offsetof(SProvAction_t, ExpirationDate), offsetof(SProvAction_t, HighWaterMark), offsetof(SProvAction_t, WarningWaterMark), offsetof(SProvAction_t, Enabled), offsetof(SProvAction_t, Flags), offsetof(SProvAction_t, ReserveField1), offsetof(SProvAction_t, ReserveField2), offsetof(SProvAction_t, ReserveFieldStr)}), ZELDB_PROBE_MEMBER(SProvAction, m_uColumnReserve_ReserveFieldStr)),
    ZELDB_PROBE(SProvQuota, 465, ({offsetof(SProvQuota_t, QuotaId), offsetof(SProvQuota_t, UserId), offsetof(SProvQuota_t, Quota), offsetof(SProvQuota_t, QuotaType), offsetof(SProvQuota_t, HighWaterMark), offsetof(SProvQuota_t, WarningWaterMark), offsetof(SProvQuota_t, ProvisionalQuota), offsetof(SProvQuota_t, ProvisionalExpiryTime), offsetof(SProvQuota_t, CurrentProvisionalStartDate), offsetof(SProvQuota_t, Enabled), offsetof(SProvQuota_t, Flags), offsetof(SProvQuota_t, ReserveField1), offsetof(SProvQuota_t, ReserveField2), offsetof(SProvQuota_t, ReserveFieldStr)})),
    ZELDB_PROBE_BINDING(QRJobVolumeHistory, 235),
    ZELDB_PROBE_BINDING(QRDevice, 563),
    ZELDB_PROBE_BINDING(QRPhysicalVolume, 564),
    ZELDB_PROBE_BINDING(QRPhysicalDevice, 565),
    ZELDB_PROBE_BINDING(QREVHistoryName, 566),
    ZELDB_PROBE_BINDING(QRSnapEngineInfo, 567),
    ZELDB_PROBE_BINDING(QRVolSnapParams, 568),
    ZELDB_PROBE_BINDING(QRMountPoint, 569),
    ZELDB_PROBE_BINDING(QRScratchPool, 570),
    ZELDB_PROBE_BINDING(QRPolicy, 571),
    ZELDB_PROBE_BINDING(QRScratchVolume, 572),
    ZELDB_PROBE_BINDING(QRVolume, 573),
    ZELDB_PROBE_BINDING(QRApplicationDirs, 574),
    ZELDB_PROBE_BINDING(QRFile, 575),
    ZELDB_PROBE_BINDING(QRUserApplicationDef, 576),
    ZELDB_PROBE_BINDING(QRSubclientQRVolumes, 577),
    ZELDB_PROBE_BINDING(QRFLRApplication, 578),
    ZELDB_PROBE_BINDING(QRFLRConsistencyPoint, 579),
    ZELDB_PROBE_BINDING(QRFLRSnapshot, 580),
    ZELDB_PROBE_BINDING(QRFLRSnapPair, 581),
    ZELDB_PROBE_BINDING(QRFLRSnapMountPoint, 582),
    ZELDB_PROBE_BINDING(QRFLRSnapNetworkShare, 583),
    ZELDB_PROBE_BINDING(MMRPStoreConfig, 391),
    ZELDB_PROBE_BINDING(BlrPair, 392),
    ZELDB_PROBE_BINDING(MMRPStoreProp, 396),
    ZELDB_PROBE_BINDING(APP_VSAReplication, 1047),
    ZELDB_PROBE_BINDING(APP_VSAReplicationProp, 1048),
    ZELDB_PROBE_BINDING(APP_LiveSyncReplication, 1049),
    ZELDB_PROBE_BINDING(BlrDisk, 1050),
    ZELDB_PROBE_BINDING(BlrPairProperties, 1051),
    ZELDB_PROBE_BINDING(BlrBootVM, 1052),
    ZELDB_PROBE_BINDING(BlrBootDisk, 1053),
    ZELDB_PROBE_BINDING(BlrParentAppMap, 1054),
    ZELDB_PROBE_BINDING(SRFiler, 1078),
    ZELDB_PROBE_BINDING(SRInfo, 1079),
    ZELDB_PROBE_BINDING(SRProperties, 1080),
    ZELDB_PROBE_BINDING(BlrPairStats, 1100),
    ZELDB_PROBE_BINDING(APP_VMProp, 237),
    ZELDB_PROBE_BINDING(APP_VMBackupSet, 238),
    ZELDB_PROBE_BINDING(App_VirtualAppJobStats, 261),
    ZELDB_PROBE_BINDING(App_VirtualApp, 523),
    ZELDB_PROBE_BINDING(App_VirtualAppProp, 524),
    ZELDB_PROBE_BINDING(App_VirtualLab, 525),
    ZELDB_PROBE_BINDING(App_VirtualLabProp, 526),
    ZELDB_PROBE_BINDING(APP_Container, 527),
    ZELDB_PROBE_BINDING(APP_ContainerProp, 528),
    ZELDB_PROBE_BINDING(App_CloudSnapshot, 531),
    ZELDB_PROBE_BINDING(App_ReplicationGroup, 544),
    ZELDB_PROBE_BINDING(App_ReplicationGroupProp, 545),
    ZELDB_PROBE_BINDING(App_ReplicationGroupAssociation, 548),
    ZELDB_PROBE_BINDING(APP_VMDataCenter, 1009),
    ZELDB_PROBE_BINDING(APP_VMHost, 1010),
    ZELDB_PROBE_BINDING(APP_VM, 1011),
    ZELDB_PROBE_BINDING(APP_VMDataCenterMap, 1012),
    ZELDB_PROBE_BINDING(APP_VMDataStore, 1013),
    ZELDB_PROBE_BINDING(VMHostToDataStores, 1014),
    ZELDB_PROBE_BINDING(App_VmSnapShot, 1015),
    ZELDB_PROBE_BINDING(App_VmAllocationPolicy, 1016),
    ZELDB_PROBE_BINDING(App_VMAllocationPolicyProp, 1017),
    ZELDB_PROBE_BINDING(App_VMKeyPairs, 1018),
    ZELDB_PROBE_BINDING(App_VMSecurityGroups, 1019),
    ZELDB_PROBE_BINDING(App_VMInstanceTypes, 1020),
    ZELDB_PROBE_BINDING(APP_VMToDataStores, 1021),
    ZELDB_PROBE(APP_VMVolumes, 1022, ({offsetof(APP_VMVolumes_t, id), offsetof(APP_VMVolumes_t, volumeId), offsetof(APP_VMVolumes_t, instanceId), offsetof(APP_VMVolumes_t, device), offsetof(APP_VMVolumes_t, size), offsetof(APP_VMVolumes_t, name), offsetof(APP_VMVolumes_t, snapshotId), offsetof(APP_VMVolumes_t, availabilityZone), offsetof(APP_VMVolumes_t, status), offsetof(APP_VMVolumes_t, bDeleteOnTermination), offsetof(APP_VMVolumes_t, createTimeStamp), offsetof(APP_VMVolumes_t, addTimeStamp), offsetof(APP_VMVolumes_t, removalTimeStamp), offsetof(APP_VMVolumes_t, volumeType), offsetof(APP_VMVolumes_t, iops), offsetof(APP_VMVolumes_t, userId)})),
}};
// clang-format on
