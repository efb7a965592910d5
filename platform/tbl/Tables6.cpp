// Generated from schema/ (subsystems 25 to 30) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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

DBPLATFORM_TABLE(VTLocation)
DBPLATFORM_TABLE(VTRuleSchema)
DBPLATFORM_TABLE(VTRule)
DBPLATFORM_TABLE(VTRuleToSchema)
DBPLATFORM_TABLE(VTPolicy)
DBPLATFORM_TABLE(VTPolicyToRule)
DBPLATFORM_TABLE(VTPolicyToCopy)
DBPLATFORM_TABLE(VTIronMountainCustomerId)
DBPLATFORM_TABLE(VTAlerts)
DBPLATFORM_TABLE(VTAction)
DBPLATFORM_TABLE(VTActionMedia)
DBPLATFORM_TABLE(VTHistory)
DBPLATFORM_TABLE(MMMediaExport)
DBPLATFORM_TABLE(MMLibraryVendorInfo)
DBPLATFORM_TABLE(MMDriveVendorInfo)
DBPLATFORM_TABLE(MMCopyMgrVendorInfo)
DBPLATFORM_TABLE(MMDiskArrayVendorInfo)
DBPLATFORM_TABLE(MMNDMPVendorList)
DBPLATFORM_TABLE(MMDRUInfo)
DBPLATFORM_TABLE(MMSanSwitchProxy)
DBPLATFORM_TABLE(MMSanDataPathHistory)
DBPLATFORM_TABLE(MMErrorTracker)
DBPLATFORM_TABLE(MMMountHistory)
DBPLATFORM_TABLE(MMTapetoTapeCopyInfo)
DBPLATFORM_TABLE(MMSCSIErrorsToTrack)
DBPLATFORM_TABLE(MMDriveUpdateTracker)
DBPLATFORM_TABLE(MMErrorAction)
DBPLATFORM_TABLE(MMLibraryHistory)
DBPLATFORM_TABLE(MMMAStateHistory)
DBPLATFORM_TABLE(MMLibraryStateHistory)
DBPLATFORM_TABLE(MMDriveStateHistory)
DBPLATFORM_TABLE(MMMountPathStateHistory)
DBPLATFORM_TABLE(MMMediaStateHistory)
DBPLATFORM_TABLE(MMLibraryStatsHistory)
DBPLATFORM_TABLE(MMDiskPerfHistory)
DBPLATFORM_TABLE(MMDiskPerformanceTest)
DBPLATFORM_TABLE(MMSubstoreToDiskPerf)
DBPLATFORM_TABLE(MMStorageValidationHistory)
DBPLATFORM_TABLE(MMDiskHWInfo)
DBPLATFORM_TABLE(MMMountPathOnlineStatus)
DBPLATFORM_TABLE(MMResource)
DBPLATFORM_TABLE(MMResourceToJob)
DBPLATFORM_TABLE(RMReservations)
DBPLATFORM_TABLE(RMReservationRequest)
DBPLATFORM_TABLE(RMJobControl)
DBPLATFORM_TABLE(RMReleaseRequest)
DBPLATFORM_TABLE(RMLogger)
DBPLATFORM_TABLE(RMDataPathView)
DBPLATFORM_TABLE(SMSnapShotEngine)
DBPLATFORM_TABLE(SMReplicationProtocolTypes)
DBPLATFORM_TABLE(SMSnapShotToProxy)
DBPLATFORM_TABLE(SMEngVndrMap)
DBPLATFORM_TABLE(SMVendor)
DBPLATFORM_TABLE(SMControlHost)
DBPLATFORM_TABLE(ArchGroupControlHost)
DBPLATFORM_TABLE(SMHostAlias)
DBPLATFORM_TABLE(SMAltMAForArray)
DBPLATFORM_TABLE(SMAltMAForMultiArray)
DBPLATFORM_TABLE(SMArrayController)
DBPLATFORM_TABLE(SMArray)
DBPLATFORM_TABLE(SMArrayCtrlHostMap)
DBPLATFORM_TABLE(SMEndPoint)
DBPLATFORM_TABLE(SMArrayHostEndPointMap)
DBPLATFORM_TABLE(SMStoragePool)
DBPLATFORM_TABLE(SMArrayVolume)
DBPLATFORM_TABLE(SMLUN)
DBPLATFORM_TABLE(SMArrayMountPathMap)
DBPLATFORM_TABLE(SMMasterConfigs)
DBPLATFORM_TABLE(SMConfigs)
DBPLATFORM_TABLE(SMConfigsList)
DBPLATFORM_TABLE(SMParam)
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
