// Generated from schema/ (subsystems 31 to 35) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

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
#include "Db/Tbl/archContentIndexingApp"
#include "Db/Tbl/archContentIndexingRules"
#include "Db/Tbl/archContentIndexingAF"
#include "Db/Tbl/archContentIndexingRestart"
#include "Db/Tbl/archContentIndexingSecondary"
#include "Db/Tbl/MMTmpCIAFilesToPruneFromCIAgedTbl"
#include "Db/Tbl/archContentIndexingAged"
#include "Db/Tbl/archContentIndexingAgedPruningLogs"
#include "Db/Tbl/archFLAIndexingAF"
#include "Db/Tbl/archFLAIndexingRestart"
#include "Db/Tbl/archFLAIndexingInfo"
#include "Db/Tbl/ArchFLAIndexingRunning"
#include "Db/Tbl/archFLAIndexingAged"
#include "Db/Tbl/MMTmpAFilesToPruneFromFlaAgedTbl"
#include "Db/Tbl/DM2DocCategory"
#include "Db/Tbl/DM2Container"
#include "Db/Tbl/DM2DocTags"
#include "Db/Tbl/DM2DocTagsValues"
#include "Db/Tbl/DM2DocStates"
#include "Db/Tbl/DM2CompliancePolicy"
#include "Db/Tbl/DM2CompliancePolicyAudit"
#include "Db/Tbl/DM2RecordCenter"
#include "Db/Tbl/DM2RecordCenterConnector"
#include "Db/Tbl/DM2CaseInfo"
#include "Db/Tbl/CMDefinition"
#include "Db/Tbl/CMCustodian"
#include "Db/Tbl/CMDefinitionHistory"
#include "Db/Tbl/APP_EntityTokens"
#include "Db/Tbl/App_FileTypeAndExtensions"
#include "Db/Tbl/App_CustomProperty"
#include "Db/Tbl/App_CustomPropertyGroup"
#include "Db/Tbl/App_CustomPropertyGroupAssoc"
#include "Db/Tbl/App_RMRecord"
#include "Db/Tbl/App_RMFolder"
#include "Db/Tbl/App_RMRecordProperty"
#include "Db/Tbl/DM2Cloud"
#include "Db/Tbl/DM2CloudRoleMaster"
#include "Db/Tbl/DM2CloudCoreRole"
#include "Db/Tbl/DM2SearchEngineCloudMapping"
#include "Db/Tbl/DM2SearchServerCoreInfo"
#include "Db/Tbl/DM2SearchServerHealthInfo"
#include "Db/Tbl/SEIndexServerNodeStats"
#include "Db/Tbl/SEIndexServerNodeStatsProp"
#include "Db/Tbl/SEDataSource"
#include "Db/Tbl/SEDataSourceProperty"
#include "Db/Tbl/SEDataSourceSchedule"
#include "Db/Tbl/SEDataSourceType"
#include "Db/Tbl/SEDataSourceTypePropertyMap"
#include "Db/Tbl/SEDataSourceRoute"
#include "Db/Tbl/SEConnectionProperty"
#include "Db/Tbl/SECollectionInfo"
#include "Db/Tbl/SEProperty"
#include "Db/Tbl/SESearchView"
#include "Db/Tbl/DCSolrConfigInfo"
#include "Db/Tbl/SearchMonikerInfo"
#include "Db/Tbl/SETemplate"
#include "Db/Tbl/WARegisteredSite"
#include "Db/Tbl/WAUrls"
#include "Db/Tbl/WARegisteredSitePermission"

namespace ZelDBRevision {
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
int ArchContentIndexingApp() { return ZelDBCheckRevision<::ArchContentIndexingApp>(); }
int ArchContentIndexingRules() { return ZelDBCheckRevision<::ArchContentIndexingRules>(); }
int ArchContentIndexingAF() { return ZelDBCheckRevision<::ArchContentIndexingAF>(); }
int ArchContentIndexingRestart() { return ZelDBCheckRevision<::ArchContentIndexingRestart>(); }
int ArchContentIndexingSecondary() { return ZelDBCheckRevision<::ArchContentIndexingSecondary>(); }
int MMTmpCIAFilesToPruneFromCIAgedTbl() {
  return ZelDBCheckRevision<::MMTmpCIAFilesToPruneFromCIAgedTbl>();
}
int ArchContentIndexingAged() { return ZelDBCheckRevision<::ArchContentIndexingAged>(); }
int ArchContentIndexingAgedPruningLogs() {
  return ZelDBCheckRevision<::ArchContentIndexingAgedPruningLogs>();
}
int ArchFLAIndexingAF() { return ZelDBCheckRevision<::ArchFLAIndexingAF>(); }
int ArchFLAIndexingRestart() { return ZelDBCheckRevision<::ArchFLAIndexingRestart>(); }
int ArchFLAIndexingInfo() { return ZelDBCheckRevision<::ArchFLAIndexingInfo>(); }
int ArchFLAIndexingRunning() { return ZelDBCheckRevision<::ArchFLAIndexingRunning>(); }
int ArchFLAIndexingAged() { return ZelDBCheckRevision<::ArchFLAIndexingAged>(); }
int MMTmpAFilesToPruneFromFlaAgedTbl() {
  return ZelDBCheckRevision<::MMTmpAFilesToPruneFromFlaAgedTbl>();
}
int DM2DocCategory() { return ZelDBCheckRevision<::DM2DocCategory>(); }
int DM2Container() { return ZelDBCheckRevision<::DM2Container>(); }
int DM2DocTags() { return ZelDBCheckRevision<::DM2DocTags>(); }
int DM2DocTagsValues() { return ZelDBCheckRevision<::DM2DocTagsValues>(); }
int DM2DocStates() { return ZelDBCheckRevision<::DM2DocStates>(); }
int DM2CompliancePolicy() { return ZelDBCheckRevision<::DM2CompliancePolicy>(); }
int DM2CompliancePolicyAudit() { return ZelDBCheckRevision<::DM2CompliancePolicyAudit>(); }
int DM2RecordCenter() { return ZelDBCheckRevision<::DM2RecordCenter>(); }
int DM2RecordCenterConnector() { return ZelDBCheckRevision<::DM2RecordCenterConnector>(); }
int DM2CaseInfo() { return ZelDBCheckRevision<::DM2CaseInfo>(); }
int CMDefinition() { return ZelDBCheckRevision<::CMDefinition>(); }
int CMCustodian() { return ZelDBCheckRevision<::CMCustodian>(); }
int CMDefinitionHistory() { return ZelDBCheckRevision<::CMDefinitionHistory>(); }
int APP_EntityTokens() { return ZelDBCheckRevision<::APP_EntityTokens>(); }
int App_FileTypeAndExtensions() { return ZelDBCheckRevision<::App_FileTypeAndExtensions>(); }
int App_CustomProperty() { return ZelDBCheckRevision<::App_CustomProperty>(); }
int App_CustomPropertyGroup() { return ZelDBCheckRevision<::App_CustomPropertyGroup>(); }
int App_CustomPropertyGroupAssoc() { return ZelDBCheckRevision<::App_CustomPropertyGroupAssoc>(); }
int App_RMRecord() { return ZelDBCheckRevision<::App_RMRecord>(); }
int App_RMFolder() { return ZelDBCheckRevision<::App_RMFolder>(); }
int App_RMRecordProperty() { return ZelDBCheckRevision<::App_RMRecordProperty>(); }
int DM2Cloud() { return ZelDBCheckRevision<::DM2Cloud>(); }
int DM2CloudRoleMaster() { return ZelDBCheckRevision<::DM2CloudRoleMaster>(); }
int DM2CloudCoreRole() { return ZelDBCheckRevision<::DM2CloudCoreRole>(); }
int DM2SearchEngineCloudMapping() { return ZelDBCheckRevision<::DM2SearchEngineCloudMapping>(); }
int DM2SearchServerCoreInfo() { return ZelDBCheckRevision<::DM2SearchServerCoreInfo>(); }
int DM2SearchServerHealthInfo() { return ZelDBCheckRevision<::DM2SearchServerHealthInfo>(); }
int SEIndexServerNodeStats() { return ZelDBCheckRevision<::SEIndexServerNodeStats>(); }
int SEIndexServerNodeStatsProp() { return ZelDBCheckRevision<::SEIndexServerNodeStatsProp>(); }
int SEDataSource() { return ZelDBCheckRevision<::SEDataSource>(); }
int SEDataSourceProperty() { return ZelDBCheckRevision<::SEDataSourceProperty>(); }
int SEDataSourceSchedule() { return ZelDBCheckRevision<::SEDataSourceSchedule>(); }
int SEDataSourceType() { return ZelDBCheckRevision<::SEDataSourceType>(); }
int SEDataSourceTypePropertyMap() { return ZelDBCheckRevision<::SEDataSourceTypePropertyMap>(); }
int SEDataSourceRoute() { return ZelDBCheckRevision<::SEDataSourceRoute>(); }
int SEConnectionProperty() { return ZelDBCheckRevision<::SEConnectionProperty>(); }
int SECollectionInfo() { return ZelDBCheckRevision<::SECollectionInfo>(); }
int SEProperty() { return ZelDBCheckRevision<::SEProperty>(); }
int SESearchView() { return ZelDBCheckRevision<::SESearchView>(); }
int DCSolrConfigInfo() { return ZelDBCheckRevision<::DCSolrConfigInfo>(); }
int SearchMonikerInfo() { return ZelDBCheckRevision<::SearchMonikerInfo>(); }
int SETemplate() { return ZelDBCheckRevision<::SETemplate>(); }
int WARegisteredSite() { return ZelDBCheckRevision<::WARegisteredSite>(); }
int WAUrls() { return ZelDBCheckRevision<::WAUrls>(); }
int WARegisteredSitePermission() { return ZelDBCheckRevision<::WARegisteredSitePermission>(); }
}  // namespace ZelDBRevision
