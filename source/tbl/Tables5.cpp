// Generated from schema/ (subsystems 20 to 27) by tools/gen_tables.py; do not edit.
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
}  // namespace ZelDBRevision
