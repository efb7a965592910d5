// Generated from schema/ (subsystems 17 to 33) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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
