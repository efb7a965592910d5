// Generated from schema/ (subsystems 20 to 24) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

#include "Db/Tbl/NTmessages"
#include "Db/Tbl/NTSpoolQueue"
#include "Db/Tbl/NTmessageHistory"
#include "Db/Tbl/NTmessageTracking"
#include "Db/Tbl/NTattachedFiles"
#include "Db/Tbl/NTRomsQueue"
#include "Db/Tbl/App_EmailTemplateToken"
#include "Db/Tbl/App_EmailTemplateType"
#include "Db/Tbl/App_EmailTemplateType_Token_Map"
#include "Db/Tbl/App_EmailTemplate"
#include "Db/Tbl/App_EmailTemplateProp"
#include "Db/Tbl/RanvikPopupNotifications"
#include "Db/Tbl/App_NotificationSubscription"
#include "Db/Tbl/App_MobilePushNotificationSubscription"
#include "Db/Tbl/NTLiveFeedsMessageHistory"
#include "Db/Tbl/NTLiveFeedsStatus"
#include "Db/Tbl/NTNotificationsForCI"
#include "Db/Tbl/RssChannel"
#include "Db/Tbl/RssItem"
#include "Db/Tbl/APP_Firewall"
#include "Db/Tbl/APP_FWPortRange"
#include "Db/Tbl/App_FWOutGoingRoutes"
#include "Db/Tbl/App_FirewallOptions"
#include "Db/Tbl/APP_NetworkThrottle"
#include "Db/Tbl/APP_NetworkThrottleOptions"
#include "Db/Tbl/App_FWTrivialConfig"
#include "Db/Tbl/APP_FirewallTPPM"
#include "Db/Tbl/APP_FirewallTopology"
#include "Db/Tbl/APP_FirewallTopologyAssoc"
#include "Db/Tbl/APP_SmartTopologyClientAssoc"
#include "Db/Tbl/App_FirewallSecurity"
#include "Db/Tbl/APP_FirewallVpnClient"
#include "Db/Tbl/APP_FirewallVpnRouter"
#include "Db/Tbl/APP_FirewallRemoteAccess"
#include "Db/Tbl/APP_VpnConnections"
#include "Db/Tbl/App_ClientCerts"
#include "Db/Tbl/App_CACerts"
#include "Db/Tbl/App_ExeBinWhiteList"
#include "Db/Tbl/App_ClientAccessControl"
#include "Db/Tbl/App_HTTPProxySettings"
#include "Db/Tbl/archPipeline"
#include "Db/Tbl/ArchPipelineJobList"
#include "Db/Tbl/archPipeConfig"
#include "Db/Tbl/archPipelineFirewall"
#include "Db/Tbl/App_Plan"
#include "Db/Tbl/App_PlanProp"
#include "Db/Tbl/App_PlanEntity"
#include "Db/Tbl/App_PlanEntityRule"
#include "Db/Tbl/App_PlanRule"
#include "Db/Tbl/App_PlanDeferredEntityAssoc"
#include "Db/Tbl/App_CloudVendorInfo"
#include "Db/Tbl/App_CloudVendorRegion"
#include "Db/Tbl/App_CloudVendorZone"
#include "Db/Tbl/App_Region"
#include "Db/Tbl/App_Zone"
#include "Db/Tbl/App_RegionZoneAssoc"
#include "Db/Tbl/APP_OpWindowRule"
#include "Db/Tbl/APP_JobErrorDecisionRule"
#include "Db/Tbl/App_Policy"
#include "Db/Tbl/App_PolicyProp"
#include "Db/Tbl/APP_SubclientPolicyAssoc"
#include "Db/Tbl/APP_MobilePolicy"
#include "Db/Tbl/APP_MobilePolicyProp"
#include "Db/Tbl/APP_ConfigurationPolicy"
#include "Db/Tbl/APP_ConfigurationPolicyDetails"
#include "Db/Tbl/APP_EmailConfigPolicyAssoc"
#include "Db/Tbl/APP_EmailConfigPolicies"
#include "Db/Tbl/APP_EmailRoridezOdeviMailBoxProperties"
#include "Db/Tbl/APP_WorkQueueRequest"
#include "Db/Tbl/APP_XMLRequestInfo"
#include "Db/Tbl/APP_MessageCacheRequests"
#include "Db/Tbl/AppMapXmlMsgToSP"
#include "Db/Tbl/CT_EnableHXDbChangeTracking"
#include "Db/Tbl/CT_CacheAssociations"
#include "Db/Tbl/CT_CachePropertyAssociations"
#include "Db/Tbl/CT_ClientProperties"
#include "Db/Tbl/APP_TriggerRows"
#include "Db/Tbl/APP_CLTTriggerRows"
#include "Db/Tbl/APP_SkipTriggerOnProperty"
#include "Db/Tbl/APP_RKSXMLMapping"
#include "Db/Tbl/APP_RKSApplicationDelAudit"
#include "Db/Tbl/APP_RKSTriggerRows"
#include "Db/Tbl/APP_RKSUpdateXMLRows"
#include "Db/Tbl/APP_RKSWorkQueueAudit"
#include "Db/Tbl/App_Entity"
#include "Db/Tbl/App_EntityParentAssociation"
#include "Db/Tbl/APP_EntityDetails"
#include "Db/Tbl/APP_EntityExtendedProp"
#include "Db/Tbl/APP_Folders"
#include "Db/Tbl/App_FolderEntities"
#include "Db/Tbl/APP_QuickRunTools"
#include "Db/Tbl/APP_QuickRunToolAssoc"
#include "Db/Tbl/APP_DBQueryData"
#include "Db/Tbl/APP_DBQueryParamData"
#include "Db/Tbl/App_ShortUrl"
#include "Db/Tbl/APP_JobCtrlFilter"
#include "Db/Tbl/MMTempDeletedAF"
#include "Db/Tbl/MMTempDeletedAFPruningLogs"
#include "Db/Tbl/MMDeletedArchFileTracking"
#include "Db/Tbl/MMDataToPruneForDDB"
#include "Db/Tbl/MMTmpPruneAFileRKIdCopyIdSIDBKeys"
#include "Db/Tbl/MMAdminJob"
#include "Db/Tbl/MMVolReconTask"
#include "Db/Tbl/MMLibVolReconTask"
#include "Db/Tbl/MMLibVolReconTaskResult"
#include "Db/Tbl/MMVolReconChunkList"
#include "Db/Tbl/MMVolReconSIPrimary"
#include "Db/Tbl/MMVolReconSISecondary"
#include "Db/Tbl/MMDataTransferRequest"
#include "Db/Tbl/MMDataTransferStreams"
#include "Db/Tbl/MMDataTransferStreamToFiles"
#include "Db/Tbl/MMSIDBSubStoreToTransferStream"
#include "Db/Tbl/MMMountPathMove"
#include "Db/Tbl/MMMountPathMoveBatches"
#include "Db/Tbl/MMMPMovePhaseToVolume"
#include "Db/Tbl/MMVMPowerMgmtReq"
#include "Db/Tbl/MMPowerMgmtHost"
#include "Db/Tbl/MMPowerMgmtJobToVMMap"
#include "Db/Tbl/MMStoragePoolClientGroupAssociation"
#include "Db/Tbl/MMHybridCloudMapping"
#include "Db/Tbl/MMCloudVolCacheMountPath"
#include "Db/Tbl/MMTaskType"
#include "Db/Tbl/MMTask"
#include "Db/Tbl/MMEntityAction"
#include "Db/Tbl/MMCounterIncrHistory"

namespace ZelDBRevision {
int NTmessages() { return ZelDBCheckRevision<::NTmessages>(); }
int NTSpoolQueue() { return ZelDBCheckRevision<::NTSpoolQueue>(); }
int NTmessageHistory() { return ZelDBCheckRevision<::NTmessageHistory>(); }
int NTmessageTracking() { return ZelDBCheckRevision<::NTmessageTracking>(); }
int NTattachedFiles() { return ZelDBCheckRevision<::NTattachedFiles>(); }
int NTRomsQueue() { return ZelDBCheckRevision<::NTRomsQueue>(); }
int App_EmailTemplateToken() { return ZelDBCheckRevision<::App_EmailTemplateToken>(); }
int App_EmailTemplateType() { return ZelDBCheckRevision<::App_EmailTemplateType>(); }
int App_EmailTemplateType_Token_Map() {
  return ZelDBCheckRevision<::App_EmailTemplateType_Token_Map>();
}
int App_EmailTemplate() { return ZelDBCheckRevision<::App_EmailTemplate>(); }
int App_EmailTemplateProp() { return ZelDBCheckRevision<::App_EmailTemplateProp>(); }
int RanvikPopupNotifications() { return ZelDBCheckRevision<::RanvikPopupNotifications>(); }
int App_NotificationSubscription() { return ZelDBCheckRevision<::App_NotificationSubscription>(); }
int App_MobilePushNotificationSubscription() {
  return ZelDBCheckRevision<::App_MobilePushNotificationSubscription>();
}
int NTLiveFeedsMessageHistory() { return ZelDBCheckRevision<::NTLiveFeedsMessageHistory>(); }
int NTLiveFeedsStatus() { return ZelDBCheckRevision<::NTLiveFeedsStatus>(); }
int NTNotificationsForCI() { return ZelDBCheckRevision<::NTNotificationsForCI>(); }
int RssChannel() { return ZelDBCheckRevision<::RssChannel>(); }
int RssItem() { return ZelDBCheckRevision<::RssItem>(); }
int APP_Firewall() { return ZelDBCheckRevision<::APP_Firewall>(); }
int APP_FWPortRange() { return ZelDBCheckRevision<::APP_FWPortRange>(); }
int App_FWOutGoingRoutes() { return ZelDBCheckRevision<::App_FWOutGoingRoutes>(); }
int App_FirewallOptions() { return ZelDBCheckRevision<::App_FirewallOptions>(); }
int APP_NetworkThrottle() { return ZelDBCheckRevision<::APP_NetworkThrottle>(); }
int APP_NetworkThrottleOptions() { return ZelDBCheckRevision<::APP_NetworkThrottleOptions>(); }
int App_FWTrivialConfig() { return ZelDBCheckRevision<::App_FWTrivialConfig>(); }
int APP_FirewallTPPM() { return ZelDBCheckRevision<::APP_FirewallTPPM>(); }
int APP_FirewallTopology() { return ZelDBCheckRevision<::APP_FirewallTopology>(); }
int APP_FirewallTopologyAssoc() { return ZelDBCheckRevision<::APP_FirewallTopologyAssoc>(); }
int APP_SmartTopologyClientAssoc() { return ZelDBCheckRevision<::APP_SmartTopologyClientAssoc>(); }
int App_FirewallSecurity() { return ZelDBCheckRevision<::App_FirewallSecurity>(); }
int APP_FirewallVpnClient() { return ZelDBCheckRevision<::APP_FirewallVpnClient>(); }
int APP_FirewallVpnRouter() { return ZelDBCheckRevision<::APP_FirewallVpnRouter>(); }
int APP_FirewallRemoteAccess() { return ZelDBCheckRevision<::APP_FirewallRemoteAccess>(); }
int APP_VpnConnections() { return ZelDBCheckRevision<::APP_VpnConnections>(); }
int App_ClientCerts() { return ZelDBCheckRevision<::App_ClientCerts>(); }
int App_CACerts() { return ZelDBCheckRevision<::App_CACerts>(); }
int App_ExeBinWhiteList() { return ZelDBCheckRevision<::App_ExeBinWhiteList>(); }
int App_ClientAccessControl() { return ZelDBCheckRevision<::App_ClientAccessControl>(); }
int App_HTTPProxySettings() { return ZelDBCheckRevision<::App_HTTPProxySettings>(); }
int ArchPipeline() { return ZelDBCheckRevision<::ArchPipeline>(); }
int ArchPipelineJobList() { return ZelDBCheckRevision<::ArchPipelineJobList>(); }
int ArchPipeConfig() { return ZelDBCheckRevision<::ArchPipeConfig>(); }
int ArchPipelineFirewall() { return ZelDBCheckRevision<::ArchPipelineFirewall>(); }
int App_Plan() { return ZelDBCheckRevision<::App_Plan>(); }
int App_PlanProp() { return ZelDBCheckRevision<::App_PlanProp>(); }
int App_PlanEntity() { return ZelDBCheckRevision<::App_PlanEntity>(); }
int App_PlanEntityRule() { return ZelDBCheckRevision<::App_PlanEntityRule>(); }
int App_PlanRule() { return ZelDBCheckRevision<::App_PlanRule>(); }
int App_PlanDeferredEntityAssoc() { return ZelDBCheckRevision<::App_PlanDeferredEntityAssoc>(); }
int App_CloudVendorInfo() { return ZelDBCheckRevision<::App_CloudVendorInfo>(); }
int App_CloudVendorRegion() { return ZelDBCheckRevision<::App_CloudVendorRegion>(); }
int App_CloudVendorZone() { return ZelDBCheckRevision<::App_CloudVendorZone>(); }
int App_Region() { return ZelDBCheckRevision<::App_Region>(); }
int App_Zone() { return ZelDBCheckRevision<::App_Zone>(); }
int App_RegionZoneAssoc() { return ZelDBCheckRevision<::App_RegionZoneAssoc>(); }
int APP_OpWindowRule() { return ZelDBCheckRevision<::APP_OpWindowRule>(); }
int APP_JobErrorDecisionRule() { return ZelDBCheckRevision<::APP_JobErrorDecisionRule>(); }
int App_Policy() { return ZelDBCheckRevision<::App_Policy>(); }
int App_PolicyProp() { return ZelDBCheckRevision<::App_PolicyProp>(); }
int APP_SubclientPolicyAssoc() { return ZelDBCheckRevision<::APP_SubclientPolicyAssoc>(); }
int APP_MobilePolicy() { return ZelDBCheckRevision<::APP_MobilePolicy>(); }
int APP_MobilePolicyProp() { return ZelDBCheckRevision<::APP_MobilePolicyProp>(); }
int APP_ConfigurationPolicy() { return ZelDBCheckRevision<::APP_ConfigurationPolicy>(); }
int APP_ConfigurationPolicyDetails() {
  return ZelDBCheckRevision<::APP_ConfigurationPolicyDetails>();
}
int APP_EmailConfigPolicyAssoc() { return ZelDBCheckRevision<::APP_EmailConfigPolicyAssoc>(); }
int APP_EmailConfigPolicies() { return ZelDBCheckRevision<::APP_EmailConfigPolicies>(); }
int APP_EmailRoridezOdeviMailBoxProperties() {
  return ZelDBCheckRevision<::APP_EmailRoridezOdeviMailBoxProperties>();
}
int APP_WorkQueueRequest() { return ZelDBCheckRevision<::APP_WorkQueueRequest>(); }
int APP_XMLRequestInfo() { return ZelDBCheckRevision<::APP_XMLRequestInfo>(); }
int APP_MessageCacheRequests() { return ZelDBCheckRevision<::APP_MessageCacheRequests>(); }
int AppMapXmlMsgToSP() { return ZelDBCheckRevision<::AppMapXmlMsgToSP>(); }
int CT_EnableHXDbChangeTracking() { return ZelDBCheckRevision<::CT_EnableHXDbChangeTracking>(); }
int CT_CacheAssociations() { return ZelDBCheckRevision<::CT_CacheAssociations>(); }
int CT_CachePropertyAssociations() { return ZelDBCheckRevision<::CT_CachePropertyAssociations>(); }
int CT_ClientProperties() { return ZelDBCheckRevision<::CT_ClientProperties>(); }
int APP_TriggerRows() { return ZelDBCheckRevision<::APP_TriggerRows>(); }
int APP_CLTTriggerRows() { return ZelDBCheckRevision<::APP_CLTTriggerRows>(); }
int APP_SkipTriggerOnProperty() { return ZelDBCheckRevision<::APP_SkipTriggerOnProperty>(); }
int APP_RKSXMLMapping() { return ZelDBCheckRevision<::APP_RKSXMLMapping>(); }
int APP_RKSApplicationDelAudit() { return ZelDBCheckRevision<::APP_RKSApplicationDelAudit>(); }
int APP_RKSTriggerRows() { return ZelDBCheckRevision<::APP_RKSTriggerRows>(); }
int APP_RKSUpdateXMLRows() { return ZelDBCheckRevision<::APP_RKSUpdateXMLRows>(); }
int APP_RKSWorkQueueAudit() { return ZelDBCheckRevision<::APP_RKSWorkQueueAudit>(); }
int App_Entity() { return ZelDBCheckRevision<::App_Entity>(); }
int App_EntityParentAssociation() { return ZelDBCheckRevision<::App_EntityParentAssociation>(); }
int APP_EntityDetails() { return ZelDBCheckRevision<::APP_EntityDetails>(); }
int APP_EntityExtendedProp() { return ZelDBCheckRevision<::APP_EntityExtendedProp>(); }
int APP_Folders() { return ZelDBCheckRevision<::APP_Folders>(); }
int App_FolderEntities() { return ZelDBCheckRevision<::App_FolderEntities>(); }
int APP_QuickRunTools() { return ZelDBCheckRevision<::APP_QuickRunTools>(); }
int APP_QuickRunToolAssoc() { return ZelDBCheckRevision<::APP_QuickRunToolAssoc>(); }
int APP_DBQueryData() { return ZelDBCheckRevision<::APP_DBQueryData>(); }
int APP_DBQueryParamData() { return ZelDBCheckRevision<::APP_DBQueryParamData>(); }
int App_ShortUrl() { return ZelDBCheckRevision<::App_ShortUrl>(); }
int APP_JobCtrlFilter() { return ZelDBCheckRevision<::APP_JobCtrlFilter>(); }
int MMTempDeletedAF() { return ZelDBCheckRevision<::MMTempDeletedAF>(); }
int MMTempDeletedAFPruningLogs() { return ZelDBCheckRevision<::MMTempDeletedAFPruningLogs>(); }
int MMDeletedArchFileTracking() { return ZelDBCheckRevision<::MMDeletedArchFileTracking>(); }
int MMDataToPruneForDDB() { return ZelDBCheckRevision<::MMDataToPruneForDDB>(); }
int MMTmpPruneAFileRKIdCopyIdSIDBKeys() {
  return ZelDBCheckRevision<::MMTmpPruneAFileRKIdCopyIdSIDBKeys>();
}
int MMAdminJob() { return ZelDBCheckRevision<::MMAdminJob>(); }
int MMVolReconTask() { return ZelDBCheckRevision<::MMVolReconTask>(); }
int MMLibVolReconTask() { return ZelDBCheckRevision<::MMLibVolReconTask>(); }
int MMLibVolReconTaskResult() { return ZelDBCheckRevision<::MMLibVolReconTaskResult>(); }
int MMVolReconChunkList() { return ZelDBCheckRevision<::MMVolReconChunkList>(); }
int MMVolReconSIPrimary() { return ZelDBCheckRevision<::MMVolReconSIPrimary>(); }
int MMVolReconSISecondary() { return ZelDBCheckRevision<::MMVolReconSISecondary>(); }
int MMDataTransferRequest() { return ZelDBCheckRevision<::MMDataTransferRequest>(); }
int MMDataTransferStreams() { return ZelDBCheckRevision<::MMDataTransferStreams>(); }
int MMDataTransferStreamToFiles() { return ZelDBCheckRevision<::MMDataTransferStreamToFiles>(); }
int MMSIDBSubStoreToTransferStream() {
  return ZelDBCheckRevision<::MMSIDBSubStoreToTransferStream>();
}
int MMMountPathMove() { return ZelDBCheckRevision<::MMMountPathMove>(); }
int MMMountPathMoveBatches() { return ZelDBCheckRevision<::MMMountPathMoveBatches>(); }
int MMMPMovePhaseToVolume() { return ZelDBCheckRevision<::MMMPMovePhaseToVolume>(); }
int MMVMPowerMgmtReq() { return ZelDBCheckRevision<::MMVMPowerMgmtReq>(); }
int MMPowerMgmtHost() { return ZelDBCheckRevision<::MMPowerMgmtHost>(); }
int MMPowerMgmtJobToVMMap() { return ZelDBCheckRevision<::MMPowerMgmtJobToVMMap>(); }
int MMStoragePoolClientGroupAssociation() {
  return ZelDBCheckRevision<::MMStoragePoolClientGroupAssociation>();
}
int MMHybridCloudMapping() { return ZelDBCheckRevision<::MMHybridCloudMapping>(); }
int MMCloudVolCacheMountPath() { return ZelDBCheckRevision<::MMCloudVolCacheMountPath>(); }
int MMTaskType() { return ZelDBCheckRevision<::MMTaskType>(); }
int MMTask() { return ZelDBCheckRevision<::MMTask>(); }
int MMEntityAction() { return ZelDBCheckRevision<::MMEntityAction>(); }
int MMCounterIncrHistory() { return ZelDBCheckRevision<::MMCounterIncrHistory>(); }
}  // namespace ZelDBRevision
