// Generated from schema/ (subsystems 25 to 30) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

#include "Db/Tbl/VTLocation"
#include "Db/Tbl/VTRuleSchema"
#include "Db/Tbl/VTRule"
#include "Db/Tbl/VTRuleToSchema"
#include "Db/Tbl/VTPolicy"
#include "Db/Tbl/VTPolicyToRule"
#include "Db/Tbl/VTPolicyToCopy"
#include "Db/Tbl/VTIronMountainCustomerId"
#include "Db/Tbl/VTAlerts"
#include "Db/Tbl/VTAction"
#include "Db/Tbl/VTActionMedia"
#include "Db/Tbl/VTHistory"
#include "Db/Tbl/MMMediaExport"
#include "Db/Tbl/MMLibraryVendorInfo"
#include "Db/Tbl/MMDriveVendorInfo"
#include "Db/Tbl/MMCopyMgrVendorInfo"
#include "Db/Tbl/MMDiskArrayVendorInfo"
#include "Db/Tbl/MMNDMPVendorList"
#include "Db/Tbl/MMDRUInfo"
#include "Db/Tbl/MMSanSwitchProxy"
#include "Db/Tbl/MMSanDataPathHistory"
#include "Db/Tbl/MMErrorTracker"
#include "Db/Tbl/MMMountHistory"
#include "Db/Tbl/MMTapetoTapeCopyInfo"
#include "Db/Tbl/MMSCSIErrorsToTrack"
#include "Db/Tbl/MMDriveUpdateTracker"
#include "Db/Tbl/MMErrorAction"
#include "Db/Tbl/MMLibraryHistory"
#include "Db/Tbl/MMMAStateHistory"
#include "Db/Tbl/MMLibraryStateHistory"
#include "Db/Tbl/MMDriveStateHistory"
#include "Db/Tbl/MMMountPathStateHistory"
#include "Db/Tbl/MMMediaStateHistory"
#include "Db/Tbl/MMLibraryStatsHistory"
#include "Db/Tbl/MMDiskPerfHistory"
#include "Db/Tbl/MMDiskPerformanceTest"
#include "Db/Tbl/MMSubstoreToDiskPerf"
#include "Db/Tbl/MMStorageValidationHistory"
#include "Db/Tbl/MMDiskHWInfo"
#include "Db/Tbl/MMMountPathOnlineStatus"
#include "Db/Tbl/MMResource"
#include "Db/Tbl/MMResourceToJob"
#include "Db/Tbl/RMReservations"
#include "Db/Tbl/RMReservationRequest"
#include "Db/Tbl/RMJobControl"
#include "Db/Tbl/RMReleaseRequest"
#include "Db/Tbl/RMLogger"
#include "Db/Tbl/RMDataPathView"
#include "Db/Tbl/SMSnapShotEngine"
#include "Db/Tbl/SMReplicationProtocolTypes"
#include "Db/Tbl/SMSnapShotToProxy"
#include "Db/Tbl/SMEngVndrMap"
#include "Db/Tbl/SMVendor"
#include "Db/Tbl/SMControlHost"
#include "Db/Tbl/ArchGroupControlHost"
#include "Db/Tbl/SMHostAlias"
#include "Db/Tbl/SMAltMAForArray"
#include "Db/Tbl/SMAltMAForMultiArray"
#include "Db/Tbl/SMArrayController"
#include "Db/Tbl/SMArray"
#include "Db/Tbl/SMArrayCtrlHostMap"
#include "Db/Tbl/SMEndPoint"
#include "Db/Tbl/SMArrayHostEndPointMap"
#include "Db/Tbl/SMStoragePool"
#include "Db/Tbl/SMArrayVolume"
#include "Db/Tbl/SMLUN"
#include "Db/Tbl/SMArrayMountPathMap"
#include "Db/Tbl/SMMasterConfigs"
#include "Db/Tbl/SMConfigs"
#include "Db/Tbl/SMConfigsList"
#include "Db/Tbl/SMParam"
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

namespace ZelDBRevision {
int VTLocation() { return ZelDBCheckRevision<::VTLocation>(); }
int VTRuleSchema() { return ZelDBCheckRevision<::VTRuleSchema>(); }
int VTRule() { return ZelDBCheckRevision<::VTRule>(); }
int VTRuleToSchema() { return ZelDBCheckRevision<::VTRuleToSchema>(); }
int VTPolicy() { return ZelDBCheckRevision<::VTPolicy>(); }
int VTPolicyToRule() { return ZelDBCheckRevision<::VTPolicyToRule>(); }
int VTPolicyToCopy() { return ZelDBCheckRevision<::VTPolicyToCopy>(); }
int VTIronMountainCustomerId() { return ZelDBCheckRevision<::VTIronMountainCustomerId>(); }
int VTAlerts() { return ZelDBCheckRevision<::VTAlerts>(); }
int VTAction() { return ZelDBCheckRevision<::VTAction>(); }
int VTActionMedia() { return ZelDBCheckRevision<::VTActionMedia>(); }
int VTHistory() { return ZelDBCheckRevision<::VTHistory>(); }
int MMMediaExport() { return ZelDBCheckRevision<::MMMediaExport>(); }
int MMLibraryVendorInfo() { return ZelDBCheckRevision<::MMLibraryVendorInfo>(); }
int MMDriveVendorInfo() { return ZelDBCheckRevision<::MMDriveVendorInfo>(); }
int MMCopyMgrVendorInfo() { return ZelDBCheckRevision<::MMCopyMgrVendorInfo>(); }
int MMDiskArrayVendorInfo() { return ZelDBCheckRevision<::MMDiskArrayVendorInfo>(); }
int MMNDMPVendorList() { return ZelDBCheckRevision<::MMNDMPVendorList>(); }
int MMDRUInfo() { return ZelDBCheckRevision<::MMDRUInfo>(); }
int MMSanSwitchProxy() { return ZelDBCheckRevision<::MMSanSwitchProxy>(); }
int MMSanDataPathHistory() { return ZelDBCheckRevision<::MMSanDataPathHistory>(); }
int MMErrorTracker() { return ZelDBCheckRevision<::MMErrorTracker>(); }
int MMMountHistory() { return ZelDBCheckRevision<::MMMountHistory>(); }
int MMTapetoTapeCopyInfo() { return ZelDBCheckRevision<::MMTapetoTapeCopyInfo>(); }
int MMSCSIErrorsToTrack() { return ZelDBCheckRevision<::MMSCSIErrorsToTrack>(); }
int MMDriveUpdateTracker() { return ZelDBCheckRevision<::MMDriveUpdateTracker>(); }
int MMErrorAction() { return ZelDBCheckRevision<::MMErrorAction>(); }
int MMLibraryHistory() { return ZelDBCheckRevision<::MMLibraryHistory>(); }
int MMMAStateHistory() { return ZelDBCheckRevision<::MMMAStateHistory>(); }
int MMLibraryStateHistory() { return ZelDBCheckRevision<::MMLibraryStateHistory>(); }
int MMDriveStateHistory() { return ZelDBCheckRevision<::MMDriveStateHistory>(); }
int MMMountPathStateHistory() { return ZelDBCheckRevision<::MMMountPathStateHistory>(); }
int MMMediaStateHistory() { return ZelDBCheckRevision<::MMMediaStateHistory>(); }
int MMLibraryStatsHistory() { return ZelDBCheckRevision<::MMLibraryStatsHistory>(); }
int MMDiskPerfHistory() { return ZelDBCheckRevision<::MMDiskPerfHistory>(); }
int MMDiskPerformanceTest() { return ZelDBCheckRevision<::MMDiskPerformanceTest>(); }
int MMSubstoreToDiskPerf() { return ZelDBCheckRevision<::MMSubstoreToDiskPerf>(); }
int MMStorageValidationHistory() { return ZelDBCheckRevision<::MMStorageValidationHistory>(); }
int MMDiskHWInfo() { return ZelDBCheckRevision<::MMDiskHWInfo>(); }
int MMMountPathOnlineStatus() { return ZelDBCheckRevision<::MMMountPathOnlineStatus>(); }
int MMResource() { return ZelDBCheckRevision<::MMResource>(); }
int MMResourceToJob() { return ZelDBCheckRevision<::MMResourceToJob>(); }
int RMReservations() { return ZelDBCheckRevision<::RMReservations>(); }
int RMReservationRequest() { return ZelDBCheckRevision<::RMReservationRequest>(); }
int RMJobControl() { return ZelDBCheckRevision<::RMJobControl>(); }
int RMReleaseRequest() { return ZelDBCheckRevision<::RMReleaseRequest>(); }
int RMLogger() { return ZelDBCheckRevision<::RMLogger>(); }
int RMDataPathView() { return ZelDBCheckRevision<::RMDataPathView>(); }
int SMSnapShotEngine() { return ZelDBCheckRevision<::SMSnapShotEngine>(); }
int SMReplicationProtocolTypes() { return ZelDBCheckRevision<::SMReplicationProtocolTypes>(); }
int SMSnapShotToProxy() { return ZelDBCheckRevision<::SMSnapShotToProxy>(); }
int SMEngVndrMap() { return ZelDBCheckRevision<::SMEngVndrMap>(); }
int SMVendor() { return ZelDBCheckRevision<::SMVendor>(); }
int SMControlHost() { return ZelDBCheckRevision<::SMControlHost>(); }
int ArchGroupControlHost() { return ZelDBCheckRevision<::ArchGroupControlHost>(); }
int SMHostAlias() { return ZelDBCheckRevision<::SMHostAlias>(); }
int SMAltMAForArray() { return ZelDBCheckRevision<::SMAltMAForArray>(); }
int SMAltMAForMultiArray() { return ZelDBCheckRevision<::SMAltMAForMultiArray>(); }
int SMArrayController() { return ZelDBCheckRevision<::SMArrayController>(); }
int SMArray() { return ZelDBCheckRevision<::SMArray>(); }
int SMArrayCtrlHostMap() { return ZelDBCheckRevision<::SMArrayCtrlHostMap>(); }
int SMEndPoint() { return ZelDBCheckRevision<::SMEndPoint>(); }
int SMArrayHostEndPointMap() { return ZelDBCheckRevision<::SMArrayHostEndPointMap>(); }
int SMStoragePool() { return ZelDBCheckRevision<::SMStoragePool>(); }
int SMArrayVolume() { return ZelDBCheckRevision<::SMArrayVolume>(); }
int SMLUN() { return ZelDBCheckRevision<::SMLUN>(); }
int SMArrayMountPathMap() { return ZelDBCheckRevision<::SMArrayMountPathMap>(); }
int SMMasterConfigs() { return ZelDBCheckRevision<::SMMasterConfigs>(); }
int SMConfigs() { return ZelDBCheckRevision<::SMConfigs>(); }
int SMConfigsList() { return ZelDBCheckRevision<::SMConfigsList>(); }
int SMParam() { return ZelDBCheckRevision<::SMParam>(); }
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
}  // namespace ZelDBRevision
