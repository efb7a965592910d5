// Generated from schema/ (subsystems 31 to 35) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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

// The bindings are not standard-layout; their single base makes offsetof well defined.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// clang-format off
static const TableProbes probes{{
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
    ZELDB_PROBE(ArchContentIndexingApp, 638, ({offsetof(ArchContentIndexingApp_t, archGroupId), offsetof(ArchContentIndexingApp_t, clientId), offsetof(ArchContentIndexingApp_t, appTypeId), offsetof(ArchContentIndexingApp_t, instanceId), offsetof(ArchContentIndexingApp_t, backupSetId), offsetof(ArchContentIndexingApp_t, subClientId)})),
    ZELDB_PROBE(ArchContentIndexingRules, 639, ({offsetof(ArchContentIndexingRules_t, archGroupId), offsetof(ArchContentIndexingRules_t, enabled), offsetof(ArchContentIndexingRules_t, type), offsetof(ArchContentIndexingRules_t, flags), offsetof(ArchContentIndexingRules_t, cloudId), offsetof(ArchContentIndexingRules_t, startTime), offsetof(ArchContentIndexingRules_t, sourceCopyId), offsetof(ArchContentIndexingRules_t, deferredDays), offsetof(ArchContentIndexingRules_t, retentionDays), offsetof(ArchContentIndexingRules_t, numPeriod), offsetof(ArchContentIndexingRules_t, dayNumber), offsetof(ArchContentIndexingRules_t, startPeriod), offsetof(ArchContentIndexingRules_t, nextPeriod), offsetof(ArchContentIndexingRules_t, calendarId), offsetof(ArchContentIndexingRules_t, minDocSizeKB), offsetof(ArchContentIndexingRules_t, maxDocSizeKB), offsetof(ArchContentIndexingRules_t, includeDocTypes), offsetof(ArchContentIndexingRules_t, excludeDocTypes), offsetof(ArchContentIndexingRules_t, entityIds), offsetof(ArchContentIndexingRules_t, prevPeriodBegin), offsetof(ArchContentIndexingRules_t, nextPeriodEnd), offsetof(ArchContentIndexingRules_t, filterSelected), offsetof(ArchContentIndexingRules_t, operationType)})),
    ZELDB_PROBE(ArchContentIndexingAF, 640, ({offsetof(ArchContentIndexingAF_t, archGroupId), offsetof(ArchContentIndexingAF_t, clientId), offsetof(ArchContentIndexingAF_t, appType), offsetof(ArchContentIndexingAF_t, appId), offsetof(ArchContentIndexingAF_t, fullCycleNum), offsetof(ArchContentIndexingAF_t, backupJobId), offsetof(ArchContentIndexingAF_t, backupStartTime), offsetof(ArchContentIndexingAF_t, backupEndTime), offsetof(ArchContentIndexingAF_t, archChunkId), offsetof(ArchContentIndexingAF_t, archFileId), offsetof(ArchContentIndexingAF_t, ranVikId), offsetof(ArchContentIndexingAF_t, archCopyId), offsetof(ArchContentIndexingAF_t, streamNum), offsetof(ArchContentIndexingAF_t, encKeyType), offsetof(ArchContentIndexingAF_t, archFileCopyFlags), offsetof(ArchContentIndexingAF_t, lastChunkNumber), offsetof(ArchContentIndexingAF_t, chunkNumber), offsetof(ArchContentIndexingAF_t, physicalOffset), offsetof(ArchContentIndexingAF_t, logicalOffset), offsetof(ArchContentIndexingAF_t, physicalSize), offsetof(ArchContentIndexingAF_t, logicalSize), offsetof(ArchContentIndexingAF_t, volumeId), offsetof(ArchContentIndexingAF_t, mediaId), offsetof(ArchContentIndexingAF_t, mediaGroupId), offsetof(ArchContentIndexingAF_t, fileMarkerNo), offsetof(ArchContentIndexingAF_t, chunkCreateTime), offsetof(ArchContentIndexingAF_t, chunkVersion), offsetof(ArchContentIndexingAF_t, chunkPhysicalSize), offsetof(ArchContentIndexingAF_t, chunkLogicalSize), offsetof(ArchContentIndexingAF_t, chunkHwEncKey), offsetof(ArchContentIndexingAF_t, extraFlags), offsetof(ArchContentIndexingAF_t, segmentId), offsetof(ArchContentIndexingAF_t, operationType)})),
    ZELDB_PROBE(ArchContentIndexingRestart, 642, ({offsetof(ArchContentIndexingRestart_t, archGroupId), offsetof(ArchContentIndexingRestart_t, cloudId), offsetof(ArchContentIndexingRestart_t, archFileId), offsetof(ArchContentIndexingRestart_t, ranVikId), offsetof(ArchContentIndexingRestart_t, physicalOffset), offsetof(ArchContentIndexingRestart_t, status), offsetof(ArchContentIndexingRestart_t, flags), offsetof(ArchContentIndexingRestart_t, ciEngineClientId), offsetof(ArchContentIndexingRestart_t, streamNum), offsetof(ArchContentIndexingRestart_t, modifiedTime), offsetof(ArchContentIndexingRestart_t, operationType)})),
    ZELDB_PROBE(ArchContentIndexingSecondary, 646, ({offsetof(ArchContentIndexingSecondary_t, ArchFileId), offsetof(ArchContentIndexingSecondary_t, RanVikId), offsetof(ArchContentIndexingSecondary_t, AppId), offsetof(ArchContentIndexingSecondary_t, StartTime), offsetof(ArchContentIndexingSecondary_t, EndTime), offsetof(ArchContentIndexingSecondary_t, CIJobId), offsetof(ArchContentIndexingSecondary_t, BackupJobId)})),
    ZELDB_PROBE(MMTmpCIAFilesToPruneFromCIAgedTbl, 380, ({offsetof(MMTmpCIAFilesToPruneFromCIAgedTbl_t, AFileId), offsetof(MMTmpCIAFilesToPruneFromCIAgedTbl_t, RanVikId), offsetof(MMTmpCIAFilesToPruneFromCIAgedTbl_t, AppId), offsetof(MMTmpCIAFilesToPruneFromCIAgedTbl_t, CloudId)})),
    ZELDB_PROBE(ArchContentIndexingAged, 641, ({offsetof(ArchContentIndexingAged_t, archFileId), offsetof(ArchContentIndexingAged_t, ranVikId), offsetof(ArchContentIndexingAged_t, cloudId), offsetof(ArchContentIndexingAged_t, appId), offsetof(ArchContentIndexingAged_t, pruneType), offsetof(ArchContentIndexingAged_t, agedFlag), offsetof(ArchContentIndexingAged_t, operationType), offsetof(ArchContentIndexingAged_t, jobId)})),
    ZELDB_PROBE(ArchContentIndexingAgedPruningLogs, 645, ({offsetof(ArchContentIndexingAgedPruningLogs_t, archFileId), offsetof(ArchContentIndexingAgedPruningLogs_t, ranVikId), offsetof(ArchContentIndexingAgedPruningLogs_t, cloudId), offsetof(ArchContentIndexingAgedPruningLogs_t, appId), offsetof(ArchContentIndexingAgedPruningLogs_t, pruneType), offsetof(ArchContentIndexingAgedPruningLogs_t, agedFlag), offsetof(ArchContentIndexingAgedPruningLogs_t, pruneTime), offsetof(ArchContentIndexingAgedPruningLogs_t, processId)})),
    ZELDB_PROBE(ArchFLAIndexingAF, 687, ({offsetof(ArchFLAIndexingAF_t, archGroupId), offsetof(ArchFLAIndexingAF_t, clientId), offsetof(ArchFLAIndexingAF_t, appType), offsetof(ArchFLAIndexingAF_t, appId), offsetof(ArchFLAIndexingAF_t, fullCycleNum), offsetof(ArchFLAIndexingAF_t, backupJobId), offsetof(ArchFLAIndexingAF_t, backupStartTime), offsetof(ArchFLAIndexingAF_t, backupEndTime), offsetof(ArchFLAIndexingAF_t, archChunkId), offsetof(ArchFLAIndexingAF_t, archFileId), offsetof(ArchFLAIndexingAF_t, ranVikId), offsetof(ArchFLAIndexingAF_t, archCopyId), offsetof(ArchFLAIndexingAF_t, streamNum), offsetof(ArchFLAIndexingAF_t, encKeyType), offsetof(ArchFLAIndexingAF_t, archFileCopyFlags), offsetof(ArchFLAIndexingAF_t, lastChunkNumber), offsetof(ArchFLAIndexingAF_t, chunkNumber), offsetof(ArchFLAIndexingAF_t, physicalOffset), offsetof(ArchFLAIndexingAF_t, logicalOffset), offsetof(ArchFLAIndexingAF_t, physicalSize), offsetof(ArchFLAIndexingAF_t, logicalSize), offsetof(ArchFLAIndexingAF_t, volumeId), offsetof(ArchFLAIndexingAF_t, mediaId), offsetof(ArchFLAIndexingAF_t, mediaGroupId), offsetof(ArchFLAIndexingAF_t, fileMarkerNo), offsetof(ArchFLAIndexingAF_t, chunkCreateTime), offsetof(ArchFLAIndexingAF_t, chunkVersion), offsetof(ArchFLAIndexingAF_t, chunkPhysicalSize), offsetof(ArchFLAIndexingAF_t, chunkLogicalSize), offsetof(ArchFLAIndexingAF_t, chunkHwEncKey), offsetof(ArchFLAIndexingAF_t, extraFlags), offsetof(ArchFLAIndexingAF_t, segmentId), offsetof(ArchFLAIndexingAF_t, adminJobId), offsetof(ArchFLAIndexingAF_t, chunkRanVikId)})),
    ZELDB_PROBE(ArchFLAIndexingRestart, 688, ({offsetof(ArchFLAIndexingRestart_t, archGroupId), offsetof(ArchFLAIndexingRestart_t, cloudId), offsetof(ArchFLAIndexingRestart_t, archFileId), offsetof(ArchFLAIndexingRestart_t, ranVikId), offsetof(ArchFLAIndexingRestart_t, physicalOffset), offsetof(ArchFLAIndexingRestart_t, status), offsetof(ArchFLAIndexingRestart_t, flags), offsetof(ArchFLAIndexingRestart_t, ciEngineClientId)})),
    ZELDB_PROBE(ArchFLAIndexingInfo, 689, ({offsetof(ArchFLAIndexingInfo_t, archFileId), offsetof(ArchFLAIndexingInfo_t, ranVikId), offsetof(ArchFLAIndexingInfo_t, pushedItemCount), offsetof(ArchFLAIndexingInfo_t, flags), offsetof(ArchFLAIndexingInfo_t, indexTime), offsetof(ArchFLAIndexingInfo_t, cloudId), offsetof(ArchFLAIndexingInfo_t, appId), offsetof(ArchFLAIndexingInfo_t, vmName), offsetof(ArchFLAIndexingInfo_t, pseudoClientId), offsetof(ArchFLAIndexingInfo_t, type)})),
    ZELDB_PROBE(ArchFLAIndexingRunning, 706, ({offsetof(ArchFLAIndexingRunning_t, ranVikId), offsetof(ArchFLAIndexingRunning_t, clientId), offsetof(ArchFLAIndexingRunning_t, appType), offsetof(ArchFLAIndexingRunning_t, appId), offsetof(ArchFLAIndexingRunning_t, backupSetId), offsetof(ArchFLAIndexingRunning_t, adminJobId), offsetof(ArchFLAIndexingRunning_t, pushedItemsCount), offsetof(ArchFLAIndexingRunning_t, cloudId), offsetof(ArchFLAIndexingRunning_t, extraFlags), offsetof(ArchFLAIndexingRunning_t, vmName), offsetof(ArchFLAIndexingRunning_t, pseudoClientId), offsetof(ArchFLAIndexingRunning_t, type)})),
    ZELDB_PROBE(ArchFLAIndexingAged, 690, ({offsetof(ArchFLAIndexingAged_t, archFileId), offsetof(ArchFLAIndexingAged_t, ranVikId), offsetof(ArchFLAIndexingAged_t, cloudId), offsetof(ArchFLAIndexingAged_t, appId), offsetof(ArchFLAIndexingAged_t, pruneType), offsetof(ArchFLAIndexingAged_t, agedFlag)})),
    ZELDB_PROBE(MMTmpAFilesToPruneFromFlaAgedTbl, 691, ({offsetof(MMTmpAFilesToPruneFromFlaAgedTbl_t, AFileId), offsetof(MMTmpAFilesToPruneFromFlaAgedTbl_t, RanVikId), offsetof(MMTmpAFilesToPruneFromFlaAgedTbl_t, AppId), offsetof(MMTmpAFilesToPruneFromFlaAgedTbl_t, CloudId)})),
    ZELDB_PROBE(DM2DocCategory, 967, ({offsetof(DM2DocCategory_t, CategoryID), offsetof(DM2DocCategory_t, CategoryValue), offsetof(DM2DocCategory_t, CategoryDesc), offsetof(DM2DocCategory_t, Attribute)})),
    ZELDB_PROBE(DM2Container, 968, ({offsetof(DM2Container_t, containerId), offsetof(DM2Container_t, containerGuid), offsetof(DM2Container_t, containerName), offsetof(DM2Container_t, containerType), offsetof(DM2Container_t, userId), offsetof(DM2Container_t, attribute), offsetof(DM2Container_t, comment), offsetof(DM2Container_t, origRanvikID), offsetof(DM2Container_t, createTime), offsetof(DM2Container_t, cloudId)})),
    ZELDB_PROBE(DM2DocTags, 969, ({offsetof(DM2DocTags_t, id), offsetof(DM2DocTags_t, TagID), offsetof(DM2DocTags_t, containerGuid), offsetof(DM2DocTags_t, TagValue), offsetof(DM2DocTags_t, TagDesc), offsetof(DM2DocTags_t, ownerUserId), offsetof(DM2DocTags_t, CreatedBy), offsetof(DM2DocTags_t, Attribute)})),
    ZELDB_PROBE(DM2DocTagsValues, 970, ({offsetof(DM2DocTagsValues_t, TagID), offsetof(DM2DocTagsValues_t, containerGuid), offsetof(DM2DocTagsValues_t, TagValue)})),
    ZELDB_PROBE(DM2DocStates, 971, ({offsetof(DM2DocStates_t, StateID), offsetof(DM2DocStates_t, StateValue), offsetof(DM2DocStates_t, StateDesc), offsetof(DM2DocStates_t, Attribute)})),
    ZELDB_PROBE(DM2CompliancePolicy, 972, ({offsetof(DM2CompliancePolicy_t, CompPolicyID), offsetof(DM2CompliancePolicy_t, CompPolicyName), offsetof(DM2CompliancePolicy_t, CompPolicyDesc), offsetof(DM2CompliancePolicy_t, RetainUntil), offsetof(DM2CompliancePolicy_t, BackupsetId), offsetof(DM2CompliancePolicy_t, Attribute), offsetof(DM2CompliancePolicy_t, UserGUID), offsetof(DM2CompliancePolicy_t, CreateTime), offsetof(DM2CompliancePolicy_t, ModifiedTime), offsetof(DM2CompliancePolicy_t, id), offsetof(DM2CompliancePolicy_t, ownerUserId), offsetof(DM2CompliancePolicy_t, emailIds), offsetof(DM2CompliancePolicy_t, archGrpId), offsetof(DM2CompliancePolicy_t, flags)})),
    ZELDB_PROBE(DM2CompliancePolicyAudit, 973, ({offsetof(DM2CompliancePolicyAudit_t, CompPolicyID), offsetof(DM2CompliancePolicyAudit_t, ModifiedTime), offsetof(DM2CompliancePolicyAudit_t, ModifiedUserGUID), offsetof(DM2CompliancePolicyAudit_t, Notes)})),
    ZELDB_PROBE(DM2RecordCenter, 974, ({offsetof(DM2RecordCenter_t, id), offsetof(DM2RecordCenter_t, url), offsetof(DM2RecordCenter_t, recordName), offsetof(DM2RecordCenter_t, userName), offsetof(DM2RecordCenter_t, password), offsetof(DM2RecordCenter_t, domain), offsetof(DM2RecordCenter_t, type), offsetof(DM2RecordCenter_t, description), offsetof(DM2RecordCenter_t, xmlValue), offsetof(DM2RecordCenter_t, status)})),
    ZELDB_PROBE(DM2RecordCenterConnector, 975, ({offsetof(DM2RecordCenterConnector_t, id), offsetof(DM2RecordCenterConnector_t, connectorName), offsetof(DM2RecordCenterConnector_t, recordId), offsetof(DM2RecordCenterConnector_t, recordName), offsetof(DM2RecordCenterConnector_t, description), offsetof(DM2RecordCenterConnector_t, xmlValue), offsetof(DM2RecordCenterConnector_t, status), offsetof(DM2RecordCenterConnector_t, ownerUserId), offsetof(DM2RecordCenterConnector_t, createTime)})),
    ZELDB_PROBE(DM2CaseInfo, 978, ({offsetof(DM2CaseInfo_t, CaseId), offsetof(DM2CaseInfo_t, CaseName), offsetof(DM2CaseInfo_t, CaseNotes), offsetof(DM2CaseInfo_t, CaseNumber), offsetof(DM2CaseInfo_t, RefCopyClientId), offsetof(DM2CaseInfo_t, ArchGroupId), offsetof(DM2CaseInfo_t, Status), offsetof(DM2CaseInfo_t, Flags), offsetof(DM2CaseInfo_t, CreateTime), offsetof(DM2CaseInfo_t, ModifiedTime), offsetof(DM2CaseInfo_t, CreatedBy), offsetof(DM2CaseInfo_t, ModifiedBy), offsetof(DM2CaseInfo_t, RefCopySyncTime), offsetof(DM2CaseInfo_t, RetentionDateTime), offsetof(DM2CaseInfo_t, CaseXML)})),
    ZELDB_PROBE(CMDefinition, 166, ({offsetof(CMDefinition_t, id), offsetof(CMDefinition_t, name), offsetof(CMDefinition_t, clientId), offsetof(CMDefinition_t, defXml), offsetof(CMDefinition_t, status)})),
    ZELDB_PROBE(CMCustodian, 167, ({offsetof(CMCustodian_t, id), offsetof(CMCustodian_t, definitionId), offsetof(CMCustodian_t, userGuid), offsetof(CMCustodian_t, smtp), offsetof(CMCustodian_t, holdType), offsetof(CMCustodian_t, modified), offsetof(CMCustodian_t, status), offsetof(CMCustodian_t, name)})),
    ZELDB_PROBE(CMDefinitionHistory, 168, ({offsetof(CMDefinitionHistory_t, id), offsetof(CMDefinitionHistory_t, defId), offsetof(CMDefinitionHistory_t, name), offsetof(CMDefinitionHistory_t, clientId), offsetof(CMDefinitionHistory_t, defXml), offsetof(CMDefinitionHistory_t, modified), offsetof(CMDefinitionHistory_t, status)})),
    ZELDB_PROBE(APP_EntityTokens, 68, ({offsetof(APP_EntityTokens_t, id), offsetof(APP_EntityTokens_t, entityName), offsetof(APP_EntityTokens_t, entityType), offsetof(APP_EntityTokens_t, entityEnglish), offsetof(APP_EntityTokens_t, entityMsgId), offsetof(APP_EntityTokens_t, ciFieldName), offsetof(APP_EntityTokens_t, description), offsetof(APP_EntityTokens_t, status)})),
    ZELDB_PROBE(App_FileTypeAndExtensions, 94, ({offsetof(App_FileTypeAndExtensions_t, typeName), offsetof(App_FileTypeAndExtensions_t, extension)})),
    ZELDB_PROBE(App_CustomProperty, 117, ({offsetof(App_CustomProperty_t, propertyId), offsetof(App_CustomProperty_t, propertyName), offsetof(App_CustomProperty_t, indexingFieldName), offsetof(App_CustomProperty_t, dataType), offsetof(App_CustomProperty_t, defaultValue), offsetof(App_CustomProperty_t, description), offsetof(App_CustomProperty_t, ownerId), offsetof(App_CustomProperty_t, statusFlags), offsetof(App_CustomProperty_t, createdTime), offsetof(App_CustomProperty_t, configOptions)})),
    ZELDB_PROBE(App_CustomPropertyGroup, 118, ({offsetof(App_CustomPropertyGroup_t, groupId), offsetof(App_CustomPropertyGroup_t, fileTypeName)})),
    ZELDB_PROBE(App_CustomPropertyGroupAssoc, 119, ({offsetof(App_CustomPropertyGroupAssoc_t, groupId), offsetof(App_CustomPropertyGroupAssoc_t, propertyId)})),
    ZELDB_PROBE(App_RMRecord, 138, ({offsetof(App_RMRecord_t, recordId), offsetof(App_RMRecord_t, recordName), offsetof(App_RMRecord_t, description), offsetof(App_RMRecord_t, retention), offsetof(App_RMRecord_t, ownerId), offsetof(App_RMRecord_t, statusFlags), offsetof(App_RMRecord_t, createdTime), offsetof(App_RMRecord_t, configOptions)})),
    ZELDB_PROBE(App_RMFolder, 139, ({offsetof(App_RMFolder_t, folderId), offsetof(App_RMFolder_t, folderPath), offsetof(App_RMFolder_t, displayName), offsetof(App_RMFolder_t, folderGUID), offsetof(App_RMFolder_t, recordId), offsetof(App_RMFolder_t, statusFlags), offsetof(App_RMFolder_t, lastUploadedTime), offsetof(App_RMFolder_t, uploadFrequency), offsetof(App_RMFolder_t, configOptions), offsetof(App_RMFolder_t, createdTime)})),
    ZELDB_PROBE(App_RMRecordProperty, 140, ({offsetof(App_RMRecordProperty_t, recordId), offsetof(App_RMRecordProperty_t, propertyId), offsetof(App_RMRecordProperty_t, propertyValue)})),
    ZELDB_PROBE(DM2Cloud, 982, ({offsetof(DM2Cloud_t, cloudId), offsetof(DM2Cloud_t, ranVikId), offsetof(DM2Cloud_t, name), offsetof(DM2Cloud_t, description), offsetof(DM2Cloud_t, flags), offsetof(DM2Cloud_t, createTime), offsetof(DM2Cloud_t, cloudType), offsetof(DM2Cloud_t, zookeeperCloudId), offsetof(DM2Cloud_t, cloudProps), offsetof(DM2Cloud_t, displayName), offsetof(DM2Cloud_t, attribute), offsetof(DM2Cloud_t, modifiedTime), offsetof(DM2Cloud_t, status), offsetof(DM2Cloud_t, pseudoClientId), offsetof(DM2Cloud_t, indexServerPoolClientId)})),
    ZELDB_PROBE(DM2CloudRoleMaster, 983, ({offsetof(DM2CloudRoleMaster_t, roleId), offsetof(DM2CloudRoleMaster_t, roleType), offsetof(DM2CloudRoleMaster_t, roleTypeName), offsetof(DM2CloudRoleMaster_t, roleTypeVersion), offsetof(DM2CloudRoleMaster_t, contextName), offsetof(DM2CloudRoleMaster_t, portNo), offsetof(DM2CloudRoleMaster_t, flags), offsetof(DM2CloudRoleMaster_t, roleTypeDisplayName), offsetof(DM2CloudRoleMaster_t, roleServerType)})),
    ZELDB_PROBE(DM2CloudCoreRole, 984, ({offsetof(DM2CloudCoreRole_t, cloudId), offsetof(DM2CloudCoreRole_t, roleId), offsetof(DM2CloudCoreRole_t, createTime), offsetof(DM2CloudCoreRole_t, roleProps), offsetof(DM2CloudCoreRole_t, attribute), offsetof(DM2CloudCoreRole_t, modifiedTime), offsetof(DM2CloudCoreRole_t, status)})),
    ZELDB_PROBE(DM2SearchEngineCloudMapping, 992, ({offsetof(DM2SearchEngineCloudMapping_t, Id), offsetof(DM2SearchEngineCloudMapping_t, SrcCloudId), offsetof(DM2SearchEngineCloudMapping_t, SharingType), offsetof(DM2SearchEngineCloudMapping_t, DestCloudId), offsetof(DM2SearchEngineCloudMapping_t, Flags), offsetof(DM2SearchEngineCloudMapping_t, CreationTime), offsetof(DM2SearchEngineCloudMapping_t, ModifiedTime)})),
    ZELDB_PROBE(DM2SearchServerCoreInfo, 976, ({offsetof(DM2SearchServerCoreInfo_t, CoreId), offsetof(DM2SearchServerCoreInfo_t, CoreName), offsetof(DM2SearchServerCoreInfo_t, RanVikId), offsetof(DM2SearchServerCoreInfo_t, CloudId), offsetof(DM2SearchServerCoreInfo_t, ClientId), offsetof(DM2SearchServerCoreInfo_t, CreateTime), offsetof(DM2SearchServerCoreInfo_t, SoftState), offsetof(DM2SearchServerCoreInfo_t, Enabled), offsetof(DM2SearchServerCoreInfo_t, Attributes), offsetof(DM2SearchServerCoreInfo_t, ServiceLink), offsetof(DM2SearchServerCoreInfo_t, CoreRoles), offsetof(DM2SearchServerCoreInfo_t, CollectionSize), offsetof(DM2SearchServerCoreInfo_t, FreeSpace), offsetof(DM2SearchServerCoreInfo_t, OccupiedSpace), offsetof(DM2SearchServerCoreInfo_t, Description), offsetof(DM2SearchServerCoreInfo_t, skippedItems), offsetof(DM2SearchServerCoreInfo_t, failedItems), offsetof(DM2SearchServerCoreInfo_t, numFiles), offsetof(DM2SearchServerCoreInfo_t, numEmails), offsetof(DM2SearchServerCoreInfo_t, status), offsetof(DM2SearchServerCoreInfo_t, CloudType), offsetof(DM2SearchServerCoreInfo_t, PortNo), offsetof(DM2SearchServerCoreInfo_t, NodeProps), offsetof(DM2SearchServerCoreInfo_t, modifiedTime), offsetof(DM2SearchServerCoreInfo_t, TotalSpace)})),
    ZELDB_PROBE(DM2SearchServerHealthInfo, 977, ({offsetof(DM2SearchServerHealthInfo_t, id), offsetof(DM2SearchServerHealthInfo_t, clientId), offsetof(DM2SearchServerHealthInfo_t, collectId), offsetof(DM2SearchServerHealthInfo_t, attrName), offsetof(DM2SearchServerHealthInfo_t, attrType), offsetof(DM2SearchServerHealthInfo_t, attrVal), offsetof(DM2SearchServerHealthInfo_t, created), offsetof(DM2SearchServerHealthInfo_t, modified)})),
    ZELDB_PROBE(SEIndexServerNodeStats, 1000, ({offsetof(SEIndexServerNodeStats_t, ShardId), offsetof(SEIndexServerNodeStats_t, DataSourceId), offsetof(SEIndexServerNodeStats_t, CollectionName), offsetof(SEIndexServerNodeStats_t, ShardName), offsetof(SEIndexServerNodeStats_t, CoreName), offsetof(SEIndexServerNodeStats_t, ItemCount), offsetof(SEIndexServerNodeStats_t, Size), offsetof(SEIndexServerNodeStats_t, IndexDirectory), offsetof(SEIndexServerNodeStats_t, IsLeader), offsetof(SEIndexServerNodeStats_t, IsActive), offsetof(SEIndexServerNodeStats_t, Status), offsetof(SEIndexServerNodeStats_t, Attribute), offsetof(SEIndexServerNodeStats_t, CreatedTime), offsetof(SEIndexServerNodeStats_t, LastUpdateTime), offsetof(SEIndexServerNodeStats_t, SearchServerCoreId)})),
    ZELDB_PROBE(SEIndexServerNodeStatsProp, 1001, ({offsetof(SEIndexServerNodeStatsProp_t, ShardPropId), offsetof(SEIndexServerNodeStatsProp_t, ShardId), offsetof(SEIndexServerNodeStatsProp_t, DataSourceId), offsetof(SEIndexServerNodeStatsProp_t, PropertyName), offsetof(SEIndexServerNodeStatsProp_t, EntityType), offsetof(SEIndexServerNodeStatsProp_t, EntityId), offsetof(SEIndexServerNodeStatsProp_t, PropertyValue), offsetof(SEIndexServerNodeStatsProp_t, PropertyLongValue), offsetof(SEIndexServerNodeStatsProp_t, ValueType), offsetof(SEIndexServerNodeStatsProp_t, CreatedTime), offsetof(SEIndexServerNodeStatsProp_t, LastUpdateTime), offsetof(SEIndexServerNodeStatsProp_t, Attribute)})),
    ZELDB_PROBE(SEDataSource, 989, ({offsetof(SEDataSource_t, DataSourceId), offsetof(SEDataSource_t, DataSourceGuid), offsetof(SEDataSource_t, CoreId), offsetof(SEDataSource_t, DataSourceName), offsetof(SEDataSource_t, DataSourceType), offsetof(SEDataSource_t, Description), offsetof(SEDataSource_t, InformationMsg), offsetof(SEDataSource_t, ConnPropId), offsetof(SEDataSource_t, OwnerUserID), offsetof(SEDataSource_t, Status), offsetof(SEDataSource_t, CreateTime), offsetof(SEDataSource_t, Attribute), offsetof(SEDataSource_t, ModifiedBy), offsetof(SEDataSource_t, ModifiedTime), offsetof(SEDataSource_t, DisplayName)})),
    ZELDB_PROBE(SEDataSourceProperty, 990, ({offsetof(SEDataSourceProperty_t, DataSourceId), offsetof(SEDataSourceProperty_t, PropertyId), offsetof(SEDataSourceProperty_t, PropertyValue), offsetof(SEDataSourceProperty_t, ModifiedTime)})),
    ZELDB_PROBE(SEDataSourceSchedule, 991, ({offsetof(SEDataSourceSchedule_t, ScheduleId), offsetof(SEDataSourceSchedule_t, DataSourceId), offsetof(SEDataSourceSchedule_t, RepeatUnits), offsetof(SEDataSourceSchedule_t, SHour), offsetof(SEDataSourceSchedule_t, SMinute), offsetof(SEDataSourceSchedule_t, SDay), offsetof(SEDataSourceSchedule_t, Status), offsetof(SEDataSourceSchedule_t, UpdateTime)})),
    ZELDB_PROBE(SEDataSourceType, 994, ({offsetof(SEDataSourceType_t, TypeId), offsetof(SEDataSourceType_t, TypeGuid), offsetof(SEDataSourceType_t, TypeName), offsetof(SEDataSourceType_t, TypeDisplayName), offsetof(SEDataSourceType_t, Description), offsetof(SEDataSourceType_t, ParentTypeGuid), offsetof(SEDataSourceType_t, Status), offsetof(SEDataSourceType_t, Attribute), offsetof(SEDataSourceType_t, Revision), offsetof(SEDataSourceType_t, ModifiedTime)})),
    ZELDB_PROBE(SEDataSourceTypePropertyMap, 995, ({offsetof(SEDataSourceTypePropertyMap_t, TypeGuid), offsetof(SEDataSourceTypePropertyMap_t, PropertyGuid), offsetof(SEDataSourceTypePropertyMap_t, Attribute), offsetof(SEDataSourceTypePropertyMap_t, ModifiedTime)})),
    ZELDB_PROBE(SEDataSourceRoute, 999, ({offsetof(SEDataSourceRoute_t, RouteId), offsetof(SEDataSourceRoute_t, FederatedDataSourceId), offsetof(SEDataSourceRoute_t, DataSourceId), offsetof(SEDataSourceRoute_t, RouteValue), offsetof(SEDataSourceRoute_t, RouteType), offsetof(SEDataSourceRoute_t, Attribute)})),
    ZELDB_PROBE(SEConnectionProperty, 986, ({offsetof(SEConnectionProperty_t, ConnPropId), offsetof(SEConnectionProperty_t, ConnName), offsetof(SEConnectionProperty_t, MachineName), offsetof(SEConnectionProperty_t, UserName), offsetof(SEConnectionProperty_t, Password), offsetof(SEConnectionProperty_t, Domain), offsetof(SEConnectionProperty_t, Port), offsetof(SEConnectionProperty_t, URL), offsetof(SEConnectionProperty_t, OwnerUserID), offsetof(SEConnectionProperty_t, CreateTime), offsetof(SEConnectionProperty_t, ModifiedTime), offsetof(SEConnectionProperty_t, attribute), offsetof(SEConnectionProperty_t, Driver)})),
    ZELDB_PROBE(SECollectionInfo, 987, ({offsetof(SECollectionInfo_t, CoreId), offsetof(SECollectionInfo_t, CoreName), offsetof(SECollectionInfo_t, ClientId), offsetof(SECollectionInfo_t, CloudID), offsetof(SECollectionInfo_t, OwnerUserId), offsetof(SECollectionInfo_t, Description), offsetof(SECollectionInfo_t, CreateTime), offsetof(SECollectionInfo_t, SchemaType), offsetof(SECollectionInfo_t, Attribute), offsetof(SECollectionInfo_t, ActualCoreName)})),
    ZELDB_PROBE(SEProperty, 988, ({offsetof(SEProperty_t, PropertyId), offsetof(SEProperty_t, PropertyGuid), offsetof(SEProperty_t, PropertyName), offsetof(SEProperty_t, PropertyDisplayName), offsetof(SEProperty_t, SeaPropertyName), offsetof(SEProperty_t, PropertyType), offsetof(SEProperty_t, Description), offsetof(SEProperty_t, DSTypeAttribute), offsetof(SEProperty_t, Attribute), offsetof(SEProperty_t, ModifiedTime)})),
    ZELDB_PROBE(SESearchView, 993, ({offsetof(SESearchView_t, SearchViewId), offsetof(SESearchView_t, DataSourceId), offsetof(SESearchView_t, SearchViewName), offsetof(SESearchView_t, ViewInfo), offsetof(SESearchView_t, OwnerUserID), offsetof(SESearchView_t, Status), offsetof(SESearchView_t, Attribute), offsetof(SESearchView_t, CreateTime), offsetof(SESearchView_t, ModifiedBy), offsetof(SESearchView_t, ModifiedTime), offsetof(SESearchView_t, ReferenceId)})),
    ZELDB_PROBE(DCSolrConfigInfo, 996, ({offsetof(DCSolrConfigInfo_t, DataSourceId), offsetof(DCSolrConfigInfo_t, EntityType), offsetof(DCSolrConfigInfo_t, EntityName), offsetof(DCSolrConfigInfo_t, RequestInfo), offsetof(DCSolrConfigInfo_t, Status), offsetof(DCSolrConfigInfo_t, LastUpdatedBy), offsetof(DCSolrConfigInfo_t, LastModifiedTime), offsetof(DCSolrConfigInfo_t, Attribute), offsetof(DCSolrConfigInfo_t, HashInfo)})),
    ZELDB_PROBE(SearchMonikerInfo, 997, ({offsetof(SearchMonikerInfo_t, Id), offsetof(SearchMonikerInfo_t, MonikerType), offsetof(SearchMonikerInfo_t, SubType), offsetof(SearchMonikerInfo_t, Name), offsetof(SearchMonikerInfo_t, Attribute), offsetof(SearchMonikerInfo_t, Value), offsetof(SearchMonikerInfo_t, ResourceName)})),
    ZELDB_PROBE(SETemplate, 998, ({offsetof(SETemplate_t, TemplateId), offsetof(SETemplate_t, TemplateName), offsetof(SETemplate_t, SourceDsType), offsetof(SETemplate_t, DestinationDsType), offsetof(SETemplate_t, TemplateProperties), offsetof(SETemplate_t, TemplateType), offsetof(SETemplate_t, CreateTime), offsetof(SETemplate_t, ModifiedTime), offsetof(SETemplate_t, Attribute), offsetof(SETemplate_t, TemplateGUID), offsetof(SETemplate_t, DisplayName)})),
    ZELDB_PROBE(WARegisteredSite, 979, ({offsetof(WARegisteredSite_t, ID), offsetof(WARegisteredSite_t, UserID), offsetof(WARegisteredSite_t, SiteName), offsetof(WARegisteredSite_t, SiteGUID), offsetof(WARegisteredSite_t, SiteData), offsetof(WARegisteredSite_t, CloudId), offsetof(WARegisteredSite_t, CreateTime), offsetof(WARegisteredSite_t, ModifyTime), offsetof(WARegisteredSite_t, Attribute)})),
    ZELDB_PROBE(WAUrls, 980, ({offsetof(WAUrls_t, RegisteredSiteID), offsetof(WAUrls_t, Url)})),
    ZELDB_PROBE(WARegisteredSitePermission, 981, ({offsetof(WARegisteredSitePermission_t, RegisteredSiteID), offsetof(WARegisteredSitePermission_t, Email), offsetof(WARegisteredSitePermission_t, UserID), offsetof(WARegisteredSitePermission_t, PermissionFlag)})),
}};
// clang-format on
