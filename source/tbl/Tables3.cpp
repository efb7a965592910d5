// Generated from schema/ (subsystems 17 to 33) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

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

namespace ZelDBRevision {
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
}  // namespace ZelDBRevision
