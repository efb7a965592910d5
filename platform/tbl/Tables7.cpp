// Generated from schema/ (subsystems 31 to 35) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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
DBPLATFORM_TABLE(ArchContentIndexingApp)
DBPLATFORM_TABLE(ArchContentIndexingRules)
DBPLATFORM_TABLE(ArchContentIndexingAF)
DBPLATFORM_TABLE(ArchContentIndexingRestart)
DBPLATFORM_TABLE(ArchContentIndexingSecondary)
DBPLATFORM_TABLE(MMTmpCIAFilesToPruneFromCIAgedTbl)
DBPLATFORM_TABLE(ArchContentIndexingAged)
DBPLATFORM_TABLE(ArchContentIndexingAgedPruningLogs)
DBPLATFORM_TABLE(ArchFLAIndexingAF)
DBPLATFORM_TABLE(ArchFLAIndexingRestart)
DBPLATFORM_TABLE(ArchFLAIndexingInfo)
DBPLATFORM_TABLE(ArchFLAIndexingRunning)
DBPLATFORM_TABLE(ArchFLAIndexingAged)
DBPLATFORM_TABLE(MMTmpAFilesToPruneFromFlaAgedTbl)
DBPLATFORM_TABLE(DM2DocCategory)
DBPLATFORM_TABLE(DM2Container)
DBPLATFORM_TABLE(DM2DocTags)
DBPLATFORM_TABLE(DM2DocTagsValues)
DBPLATFORM_TABLE(DM2DocStates)
DBPLATFORM_TABLE(DM2CompliancePolicy)
DBPLATFORM_TABLE(DM2CompliancePolicyAudit)
DBPLATFORM_TABLE(DM2RecordCenter)
DBPLATFORM_TABLE(DM2RecordCenterConnector)
DBPLATFORM_TABLE(DM2CaseInfo)
DBPLATFORM_TABLE(CMDefinition)
DBPLATFORM_TABLE(CMCustodian)
DBPLATFORM_TABLE(CMDefinitionHistory)
DBPLATFORM_TABLE(APP_EntityTokens)
DBPLATFORM_TABLE(App_FileTypeAndExtensions)
DBPLATFORM_TABLE(App_CustomProperty)
DBPLATFORM_TABLE(App_CustomPropertyGroup)
DBPLATFORM_TABLE(App_CustomPropertyGroupAssoc)
DBPLATFORM_TABLE(App_RMRecord)
DBPLATFORM_TABLE(App_RMFolder)
DBPLATFORM_TABLE(App_RMRecordProperty)
DBPLATFORM_TABLE(DM2Cloud)
DBPLATFORM_TABLE(DM2CloudRoleMaster)
DBPLATFORM_TABLE(DM2CloudCoreRole)
DBPLATFORM_TABLE(DM2SearchEngineCloudMapping)
DBPLATFORM_TABLE(DM2SearchServerCoreInfo)
DBPLATFORM_TABLE(DM2SearchServerHealthInfo)
DBPLATFORM_TABLE(SEIndexServerNodeStats)
DBPLATFORM_TABLE(SEIndexServerNodeStatsProp)
DBPLATFORM_TABLE(SEDataSource)
DBPLATFORM_TABLE(SEDataSourceProperty)
DBPLATFORM_TABLE(SEDataSourceSchedule)
DBPLATFORM_TABLE(SEDataSourceType)
DBPLATFORM_TABLE(SEDataSourceTypePropertyMap)
DBPLATFORM_TABLE(SEDataSourceRoute)
DBPLATFORM_TABLE(SEConnectionProperty)
DBPLATFORM_TABLE(SECollectionInfo)
DBPLATFORM_TABLE(SEProperty)
DBPLATFORM_TABLE(SESearchView)
DBPLATFORM_TABLE(DCSolrConfigInfo)
DBPLATFORM_TABLE(SearchMonikerInfo)
DBPLATFORM_TABLE(SETemplate)
DBPLATFORM_TABLE(WARegisteredSite)
DBPLATFORM_TABLE(WAUrls)
DBPLATFORM_TABLE(WARegisteredSitePermission)
