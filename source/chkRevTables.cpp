// Generated from schema/order.toml and schema/*.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check over every table of the library, in its fixed order. Each table's
// check is built with its subsystem's tables (source/tbl/).

#include <cstdint>

#include "Db/DBConstants.h"
#include "Db/chkRevTables.h"

namespace ZelDBRevision {
int CT_EnableHXDbChangeTracking();
int VobDRFull();
int VobDRDiff();
int VobCounter();
int APP_CustomCalendar();
int APP_CustomCalendarMonths();
int APP_RanVik();
int APP_iDAType();
int APP_AppCompat();
int APP_Client();
int APP_ClientProp();
int APP_ClientFileContentStorage();
int APP_ClientInstallHistory();
int VobGlobalParam();
int VobTunableParams();
int VobTunableParamProps();
int APP_Platform();
int UMPassword();
int APP_InstanceName();
int APP_InstanceProp();
int APP_InstFilterFile();
int APP_BackupSetName();
int APP_BackupSetProp();
int APP_BackupSetFilterFile();
int APP_Application();
int APP_SubClientProp();
int APP_ComponentProp();
int APP_ScFilterFile();
int APP_SubClientPropTemp();
int APP_ScFilterFileTemp();
int APP_SubClientTblsp();
int APP_ScTblspFiles();
int APP_ScReplicationPair();
int APP_OpWindowRule();
int SchedTimeZone();
int SchedTimeZoneRegion();
int SchedTimeZoneToRegion();
int SchedTimeZoneDates();
int UMModLock();
int APP_IDAName();
int APP_DCvolInfo();
int APP_IDAProp();
int APP_ClientGroup();
int APP_ClientGroupAssoc();
int APP_DBQueryData();
int APP_DBQueryParamData();
int APP_ZIPWorkFlowName();
int APP_ZIPWorkFlow();
int APP_OracleRacInstance();
int APP_JobCtrlFilter();
int APP_ExtendedProperties();
int APP_iDATypePropLookup();
int APP_IDATypeHandlingInfo();
int APP_GUID();
int APP_AppTypeGroup();
int APP_AppTypeGroupAssoc();
int AddInSessionInfo();
int App_AppTypeGroups();
int APP_MailBoxDelegates();
int APP_MailBoxUsages();
int APP_Firewall();
int APP_FWPortRange();
int APP_RKP_prop();
int APP_VMToPMMap();
int App_FWOutGoingRoutes();
int App_FirewallOptions();
int APP_NetworkThrottle();
int APP_NetworkThrottleOptions();
int APP_EntityTokens();
int APP_RegistryStaticInfo();
int App_Client_SkipInstall();
int AppMapXmlMsgToSP();
int App_Sites();
int APP_Template();
int APP_TemplateColumn();
int APP_MonitoringPolicy();
int APP_MonitoringPolicyProp();
int APP_MonitorTemplateAssoc();
int APP_MobilePolicy();
int APP_MobilePolicyProp();
int APP_Criteria();
int APP_MonitorAssocEntity();
int APP_MonitorAlertAssoc();
int App_Tokens();
int APP_CredProps();
int APP_CredPropsAppAssoc();
int APP_Snmp();
int APP_JobErrorDecisionRule();
int APP_Folders();
int App_FolderEntities();
int APP_EntityDetails();
int APP_EntityExtendedProp();
int APP_QuickRunTools();
int APP_QuickRunToolAssoc();
int App_FileTypeAndExtensions();
int APP_RefCopyRefTime();
int APP_AdvanceKeyInfo();
int App_FWTrivialConfig();
int APP_AdvanceSettings();
int APP_WorkQueueRequest();
int APP_FirewallTPPM();
int App_ClientCerts();
int App_CACerts();
int APP_RegisterClient();
int APP_RanVikInfo();
int APP_MessageCacheRequests();
int APP_AdvanceSettingsEx();
int App_ShortUrl();
int App_KorlinDriveAssociation();
int App_ModelClientGroupAssociation();
int APP_BLAuthorizationCode();
int App_Entity();
int APP_RKSXMLMapping();
int APP_RKSApplicationDelAudit();
int APP_RKSTriggerRows();
int APP_RKSUpdateXMLRows();
int APP_RKSWorkQueueAudit();
int App_CustomProperty();
int App_CustomPropertyGroup();
int App_CustomPropertyGroupAssoc();
int App_SharedEntityInfo();
int App_EntityParentAssociation();
int APP_FirewallTopology();
int APP_FirewallTopologyAssoc();
int App_FirewallSecurity();
int APP_FirewallVpnClient();
int APP_FirewallVpnRouter();
int APP_SmartTopologyClientAssoc();
int APP_FirewallRemoteAccess();
int APP_FSDM_Worklist();
int APP_VpnConnections();
int APP_InstanceMappingDistributedIDA();
int APP_GreenPlumAssociation();
int APP_HadoopAssociation();
int App_CloudVendorInfo();
int App_CloudVendorRegion();
int App_CloudVendorZone();
int APP_RDSSubclientContentMap();
int App_RMRecord();
int App_RMFolder();
int App_RMRecordProperty();
int APP_LMCoreInfo();
int APP_XMLRequestInfo();
int APP_CassandraNodeProps();
int APP_TriggerRows();
int APP_CLTTriggerRows();
int APP_SkipTriggerOnProperty();
int APP_LiveBrowseRecoveryPoints();
int APP_MaskingPolicy();
int App_Policy();
int App_PolicyProp();
int APP_SubclientPolicyAssoc();
int APP_Credentials();
int APP_CredentialAssoc();
int APP_MongoDbAssociation();
int App_Region();
int App_Zone();
int App_RegionZoneAssoc();
int App_PlanRule();
int App_PlanDeferredEntityAssoc();
int APP_WemblaExportProps();
int App_ExeBinWhiteList();
int App_ClientAccessControl();
int APP_WemblaVSAExportProps();
int APP_ClientGroupProp();
int App_HTTPProxySettings();
int CMDefinition();
int CMCustodian();
int CMDefinitionHistory();
int CT_CacheAssociations();
int CT_CachePropertyAssociations();
int CT_ClientProperties();
int UMDSProviders();
int UMDSProviderProp();
int UMUsers();
int UMUserPrefs();
int UMSearchstring();
int UMGroups();
int UMUserGroupAssocTriggerRows();
int UMCapability();
int UMUserGroup();
int UMGroupCapability();
int UMGroupAssociation();
int UMProfile();
int UMDSgroups();
int UMDSGroupMaps();
int UMDSUserGroup();
int UMLoginFailedHistory();
int UMUserandGroupEntityAssociation();
int UMDM2EntityCapability();
int UMRuxSDKSessions();
int UMUsersProp();
int UMClientUserMap();
int UMOwnerCredentials();
int UMGroupsProp();
int UMCategories();
int UMPermissions();
int UMRoles();
int UMRolesPermissions();
int UMRolesWithPermissionsExpanded();
int UMSecurityAssociations();
int UMOwnerRoles();
int UMOwners();
int UMOperators();
int UMSessionAudit();
int App_ThirdPartyUserMappings();
int UMPermissionEntityTypeMap();
int UMProviderStaticAttribute();
int UMProviderDynamicType();
int UMProviderTypeAttributeMap();
int JMJobTaskLink();
int JMJobStats();
int JMJobInfo();
int JMJobAction();
int JMBkpAttemptInfo();
int JMJobStreams();
int JMJobStreamsTemp();
int JMOracleRACStreamInfo();
int JMOracleRACClientsUsed();
int JMRstAttemptInfo();
int JMBkpStats();
int JMBkpAtmptStats();
int JMAdminJobInfoTable();
int JMAdminJobAttemptInfoTable();
int JMJobWF();
int JMAdminJobStatsTable();
int JMAdminJobAttemptStatsTable();
int JMOpTable();
int JMPhase();
int JMRestoreStats();
int JMRestoreAtmptStats();
int JMJobControlInfo();
int JMRegisteredPipelines();
int JMJobDataLink();
int JMJobOptions();
int QRJobVolumeHistory();
int JMTovrixUpdateStatus();
int APP_VMProp();
int APP_VMBackupSet();
int JMTovrixDownloadStatus();
int JMSchedulerRunOptions();
int JMSchedulerRunEntities();
int JMStubRecallJobs();
int JMSaveBkpJob();
int JMJobUpdateMsg();
int JMJobCopyInfo();
int MMMagLibFADTaskInfo();
int JMCompliancePolicyQualifiedJobs();
int JMAdminInfoMgmtStats();
int JMVSAAppJobLink();
int APP_MessageCacheConfig();
int LMCurrentStatus();
int LMUserSearch();
int LMDashBoard();
int LMDashSearchAssoc();
int LMUploadInfo();
int JMJobOperationNames();
int JMJobStateNames();
int JMJobStatusNames();
int JMBackupLevelNames();
int JMJobStatusColors();
int App_VirtualAppJobStats();
int MMTapeCatalogJobInfo();
int MMContainer();
int MMHost();
int MMLibraryType();
int MMMediaType();
int MMLibrary();
int MMLibraryController();
int MMBay();
int MMRecordingFormats();
int MMSpareGroup();
int MMCopyManager();
int MMCopyManagerCtrl();
int MMNDMPHostInfo();
int MMMasterPool();
int MMDrivePool();
int MMExportLocation();
int MMMedia();
int MMSlot();
int MMMediaSide();
int MMDataPath();
int MMMediaGroup();
int MMVolume();
int MMMountPath();
int MMDriveType();
int MMDrive();
int MMDriveController();
int MMRecFmtMedTyp();
int MMConfigs();
int MMConfigCategory();
int MMLibraryHostInfo();
int MMScmInfo();
int VTAlerts();
int MMDeletedAF();
int MMInventoryParams();
int MMCenteraInfo();
int MMCenteraAccessNode();
int MMTmpDriveConfig();
int MMTmpSlotConfig();
int VTLocation();
int VTRuleSchema();
int VTRule();
int VTRuleToSchema();
int VTPolicy();
int VTPolicyToRule();
int VTPolicyToCopy();
int VTAction();
int VTActionMedia();
int VTHistory();
int MMBarCodePatterns();
int MMBarCodePatternConditions();
int MMSpareGroupToPatterns();
int RKRRanVikReadiness();
int RKRToSubClient();
int RKRClientToClient();
int IdxPool();
int IdxCache();
int IdxAccessPath();
int MMMediaExport();
int MMLibraryVendorInfo();
int MMDriveVendorInfo();
int MMCopyMgrVendorInfo();
int MMErrorTracker();
int MMMountHistory();
int VTIronMountainCustomerId();
int MMDRUInfo();
int MMDiskArrayVendorInfo();
int IdxSIDBStore();
int MMAdminJob();
int MMLibVolReconTask();
int MMLibVolReconTaskResult();
int RKMMediaTypeAnswers();
int RKMMountPathAnswers();
int RKMSIDBPathAnswers();
int RKMClientAnswers();
int RKMMergeDumpFiles();
int RKMCaptureEntities();
int RKMClientNameMapping();
int RKMMountPathMapping();
int RKMDevicePathMapping();
int RKMDisabledEntities();
int GRC_History();
int MMVolReconSIPrimary();
int MMVolReconChunkList();
int MMVolReconSISecondary();
int MMVolReconTask();
int MMTempDeletedAF();
int IdxSIDBSubStore();
int IdxSIDBSubStoreStateHistory();
int IdxSIDBRecoveryHistory();
int IdxSIDBStorePruningLogs();
int IdxSIDBSubStoreBackupInfo();
int MMLSConfig();
int MMSharedDriveAllocation();
int MMSharedDriveAllocationHistory();
int MMGRCSharedMA();
int MMDiskPerfHistory();
int IdxSIDBUsageHistory();
int MMDataTransferRequest();
int MMDataTransferStreams();
int MMDataTransferStreamToFiles();
int MMSIDBSubStoreToTransferStream();
int MMDiskPerformanceTest();
int MMSubstoreToDiskPerf();
int RKMCaptureEntitiesCache();
int DAForeignJobsToBeMarkedAged();
int RKMLibraryAnswers();
int MMTempDeletedAFPruningLogs();
int DlpGroupProp();
int TapeImportMappings();
int IdxSIDBResyncHistory();
int MMCounterIncrHistory();
int MMTmpPruneAFileRKIdCopyIdSIDBKeys();
int RKMMergeEntityMapXML();
int DlpClientPass();
int MMNDMPVendorList();
int MMMountPathMove();
int MMMountPathMoveBatches();
int MMMPMovePhaseToVolume();
int MMTmpCIAFilesToPruneFromCIAgedTbl();
int MMDiskHWInfo();
int MMTapetoTapeCopyInfo();
int MMVMPowerMgmtReq();
int MMStoragePoolClientGroupAssociation();
int MMHybridCloudMapping();
int MMCloudVolCacheMountPath();
int MMEntityAction();
int MMMountPathOnlineStatus();
int MMMountPathToDDBMediaAgent();
int MMDataToPruneForDDB();
int MMRPStoreConfig();
int BlrPair();
int MMDeletedArchFileTracking();
int MMPowerMgmtHost();
int MMPowerMgmtJobToVMMap();
int MMRPStoreProp();
int MMTaskType();
int MMTask();
int SMSnapShotEngine();
int SMReplicationProtocolTypes();
int SMSnapShotToProxy();
int SMControlHost();
int SMSnapShot();
int SMSnap();
int SMVolume();
int SMMetaData();
int SMMetaDataLVM();
int SMVolSnapMap();
int SMVolAction();
int SMSnapResource();
int SMEngVndrMap();
int SMSnapToSnap();
int ArchGroupControlHost();
int SMRelation();
int SMRelationInfo();
int SMRelationNode();
int SMCopyToRelationMap();
int SMRelationNodeInfo();
int SMDataSet();
int SMDataSetToSubClientMap();
int SMDataSetInfo();
int SMDataSetMember();
int SMDataSetMemberInfo();
int SMMountVolume();
int SMMountSnap();
int SMMountMap();
int SMArray();
int SMArrayCtrlHostMap();
int SMEndPoint();
int SMArrayHostEndPointMap();
int SMStoragePool();
int SMArrayVolume();
int SMLUN();
int SMArrayMountPathMap();
int SMHostAlias();
int SMVendor();
int SMMasterConfigs();
int SMConfigs();
int SMConfigsList();
int SMLogger();
int SMDataSetNodeInfo();
int SMDatasetToMemberMap();
int SMSnapToDatasetMemberMap();
int SMAltMAForArray();
int SMAltMAForMultiArray();
int SProvManager();
int SProvHost();
int SProvCriteria();
int SProvProtocol();
int SProvArray();
int SProvArrayCapabilities();
int SProvStoragePool();
int SProvArrayVolume();
int SProvEndPoint();
int SprovAllocationPolicyType();
int SprovAllocationPolicy();
int SprovAllocationPolicyFilerProp();
int SprovAllocationPolicyFilerFilter();
int SprovAllocationPolicyResourcePool();
int SprovAllocationPolicyResourcePoolFilter();
int SprovPolicyToUserMap();
int SProvLUN();
int SProvMountLUN();
int SProvAction();
int SProvQuota();
int SMParam();
int SMArrayController();
int SMActiveSnap();
int SMSnapSMT();
int SMPruningList();
int SMArrayReplicaPairs();
int SMReplicaEntities();
int SMReplicaGroup();
int SMReplicaGroupMap();
int SMSnapToReplicaGroupMap();
int SMSCSITarget();
int SMSCSILUN();
int SMSCSILUNProperties();
int SMTestCloneDetails();
int SMReconStats();
int SMExternalJobMapHist();
int SMExternalJobMapHistSID();
int SMJobCopyToBackupIDMap();
int SMJobCopyToBackupSIDMap();
int APP_LMCoreReqInfo();
int App_NotificationSubscription();
int APP_SubclientToMountpathMapping();
int App_CompanyEntities();
int APP_AppToDataPath();
int App_RKUserServices();
int App_RKUserAccounts();
int RK_OAuthApplication();
int MDM_Policy();
int MDM_PolicyProp();
int MDM_ActionHistory();
int MDM_DeviceRegistrationInfo();
int MDM_Device();
int MDM_DeviceProp();
int APP_Reports();
int APP_ReportsHistory();
int APP_Translations();
int APP_DataSet();
int APP_DataSetHistory();
int APP_DataSource();
int APP_DataStatements();
int APP_DataSetCollections();
int APP_ReportPreferences();
int APP_ReportTags();
int APP_ReportActivity();
int APP_ReportViews();
int App_WebEditSession();
int App_WebEditPendingFile();
int App_ThirdPartyApp();
int App_ThirdPartyAppProp();
int App_Plan();
int App_PlanProp();
int App_PlanEntity();
int App_PlanEntityRule();
int APP_ConfigurationPolicy();
int APP_EmailConfigPolicyAssoc();
int APP_ConfigurationPolicyDetails();
int APP_EmailConfigPolicies();
int App_VirtualApp();
int App_VirtualAppProp();
int App_VirtualLab();
int App_VirtualLabProp();
int APP_Container();
int APP_ContainerProp();
int App_CompanyProp();
int APP_UserAccounts();
int App_CloudSnapshot();
int APP_ClientGroupAssocTrigger();
int App_EmailTemplateToken();
int App_EmailTemplateType();
int App_EmailTemplateType_Token_Map();
int App_EmailTemplate();
int App_EmailTemplateProp();
int MDM_InstalledApp();
int MDM_InstalledAppProp();
int App_MobilePushNotificationSubscription();
int RanvikPopupNotifications();
int APP_EmailRoridezOdeviMailBoxProperties();
int APP_RestoreAuthorizations();
int App_ReplicationGroup();
int App_ReplicationGroupProp();
int App_DistributedStorage();
int App_DistributedStorageProp();
int App_ReplicationGroupAssociation();
int App_MessageHandler();
int APP_LMAlertInfo();
int MMLibraryHistory();
int MMSanSwitchProxy();
int MMSanDataPathHistory();
int MMMAStateHistory();
int MMLibraryStateHistory();
int MMDriveStateHistory();
int MMMountPathStateHistory();
int MMMediaStateHistory();
int MMSCSIErrorsToTrack();
int MMDriveUpdateTracker();
int MMErrorAction();
int MMLibraryStatsHistory();
int QRDevice();
int QRPhysicalVolume();
int QRPhysicalDevice();
int QREVHistoryName();
int QRSnapEngineInfo();
int QRVolSnapParams();
int QRMountPoint();
int QRScratchPool();
int QRPolicy();
int QRScratchVolume();
int QRVolume();
int QRApplicationDirs();
int QRFile();
int QRUserApplicationDef();
int QRSubclientQRVolumes();
int QRFLRApplication();
int QRFLRConsistencyPoint();
int QRFLRSnapshot();
int QRFLRSnapPair();
int QRFLRSnapMountPoint();
int QRFLRSnapNetworkShare();
int MMDevice();
int MMDeviceController();
int MMMountPathToStorageDevice();
int MMSDSStoragePool();
int RKMDevicePathAnswers();
int MMMountPathToDistributedStorage();
int MMStorageValidationHistory();
int JMBkpJobInfo();
int JMRstJobInfo();
int JMJobDataStats();
int JMJobSnapshotStats();
int JMDataCopiedStatsTable();
int JMMisc();
int JMDependencyTriggerTable();
int JMDependencyTable();
int JMFailureReasonMsg();
int JMFailureReasonMsgParam();
int JMFailureReasonMsgParamTmp();
int JMFailureReasonLocaleMsgCache();
int JMCdrJobs();
int JMCdrAttempts();
int JMJobMiningStats();
int JMPreparedJob();
int JMReferenceCopy();
int JMReferenceCopyJobStats();
int JMJobSnapDeferredCatalogStats();
int ArchTask();
int ArchGroup();
int ArchGroupCopy();
int ArchFile();
int ArchFileCopy();
int ArchAppCopyToBeAged();
int ArchSQLJobCopyToBeRetained();
int ArchJobCopyToBeAged();
int ArchJobCopyExtended();
int ArchMagAFToBeAged();
int ArchFileOracle();
int ArchFileOracleBackupPiece();
int ArchFileSAP();
int ArchFileCloudPaaS();
int ArchFileRoridezOdevi();
int ArchFileSIDBKeys();
int ArchFileSizeOnMedia();
int ArchFileSizeOnMediaInstances();
int ArchDB2Log();
int ArchAgingRule();
int ArchAgingRuleExtended();
int ArchSelectiveCopy();
int ArchPipeline();
int ArchPipelineJobList();
int ArchPipeConfig();
int ArchPipelineFirewall();
int ArchGroupToApp();
int ArchCopyToApp();
int ArchContentIndexingApp();
int ArchContentIndexingRules();
int ArchContentIndexingAF();
int ArchContentIndexingAged();
int ArchContentIndexingRestart();
int ArchChunkSkipped();
int MMEntityProp();
int ArchContentIndexingAgedPruningLogs();
int ArchContentIndexingSecondary();
int ArchFileKorlinDrive();
int ArchCopyToGlobalPolicy();
int ArchEncKeyProvider();
int ArchEncKeyProviderAssoc();
int ArchCopyEncProperties();
int ArchMasterKeyToRevoke();
int ArchChunk();
int ArchChunkMapping();
int ArchStream();
int ArchFilePruningLogs();
int ArchFileCopyPruningLogs();
int ArchMaterializeSnapshotProp();
int ArchFileSIDBKeysPruningLogs();
int ArchChunkPruningLogs();
int ArchChunkMappingPruningLogs();
int ArchDeferredCatalogProp();
int ArchCopyAppRegionMap();
int ArchFileCopyRegion();
int ArchCompanyEncProperties();
int ArchChunkSegment();
int ArchChunkToCopy();
int ArchChunkToVerify();
int ArchDAAlertInfo();
int ArchFileCopyDedup();
int ArchFileSiloVolume();
int ArchChunkToSilo();
int ArchChunkToSyncDDB();
int ArchCopySIDBStore();
int ArchCopyMediaRefreshProp();
int ArchFailedKilledJobInfo();
int ArchForeignJobCopyToDelete();
int ArchGroupMiningProp();
int ArchFileMarkedForRecopy();
int ArchChunkDDBDrop();
int ArchFileSubStore();
int ArchChunkMappingNASDedup();
int ArchChunkToCopyHistory();
int ArchChunkToSyncDDBHistory();
int ArchChunkToVerifyHistory();
int ArchVSAAppAFLink();
int ArchFLAIndexingAF();
int ArchFLAIndexingRestart();
int ArchFLAIndexingInfo();
int ArchFLAIndexingAged();
int MMTmpAFilesToPruneFromFlaAgedTbl();
int ArchChunkToReplicate();
int ArchJobStreamStatus();
int ArchChunkToReplicateFirstFullOnStore();
int ArchChunkToCopyDSA();
int ArchChunkToVerify2();
int ArchChunkToVerify2SegmentTable();
int ArchChunkToSFArchFiles();
int ArchChunkToSF();
int ArchFileSpaceReclamation();
int ArchChunkToSFSegmentTable();
int ArchChunkToRecoverDDB();
int ArchChunkToRecoverDDBBatchDetails();
int ArchChunkToRecoverDDBSegmentTable();
int ArchChunkToRecoverDDBFailedChunks();
int ArchFLAIndexingRunning();
int ArchAppCopyAgingRule();
int ArchAppCopyAgingRuleExtended();
int ArchAddToBeCopiedAfilesBatchDetails();
int ArchSubclientCopyDDBMap();
int ArchChunkToVerifyMPToMAMap();
int ArchEncKeys();
int EvLocales();
int EvMsg();
int EvParam();
int EvFilterName();
int EvFilterContent();
int EvGuiAuditTrailInfo();
int EvGuiAuditTrailParams();
int EvGuiAuditOperation();
int EvGuiAuditParameter();
int EvGuiAuditLevel();
int EvGuiAuditMessage();
int EvLocaleMsgs();
int EvLocaleMsgArgInfo();
int EvParamTmp();
int EvParamTmp1();
int EvMsgTmp();
int EvMsgCache();
int EvCancelledOps();
int EvMsgsToIgnoreDefault();
int EvMsgsToIgnoreCustom();
int SchedTemplate();
int SchedTemplateInstance();
int Schedule();
int SchedBackupTask();
int SchedBackupTaskOptions();
int SchedRestoreTask();
int SchedRestoreTaskOptions();
int SchedRestoreFiles();
int SchedAdminTask();
int SchedAdminParam();
int SchedHoliday();
int SchedAppZIPWorkFlow();
int SchedBackupFiles();
int SchedRestoreSearchTask();
int SchedRestoreSearchFiles();
int SchedSearchRestoreXML();
int SchedRestoreSearchFilesOrder();
int SchedAdminComplianceTask();
int SchedAdminComplianceOptions();
int SchedAdminComplianceXMLOptions();
int SchedReportAdminParam();
int SchedConvertedSchedules();
int TM_Task();
int TM_SubTask();
int TM_AssocFilter();
int TM_StaticTaskOption();
int TM_SubTaskOptions();
int TM_SubTaskXMLOptions();
int TM_AssocEntity();
int TM_AssocEntityCache();
int TM_Pattern();
int TM_PatternAssoc();
int TM_RepeatPattern();
int TM_RunTime();
int TM_RunTimeAssoc();
int TM_SkipRunTime();
int TM_Holiday();
int TM_JobRequest();
int TM_Jobs();
int TM_JobXMLOptions();
int TM_JobOptions();
int TM_CreateTaskRequest();
int TM_JobSyntheticRequest();
int TM_TaskHistory();
int TM_SubTaskHistory();
int CustomReports();
int CustomAlarmProps();
int CustomReports_DashBoard();
int CustomReports_Widgets();
int ZelConnections();
int ZelReportSearch();
int CustomAlarmTemplates();
int SimBinarySet();
int SimAdditionalPackage();
int SimOperatingSystem();
int SimPackage();
int SimPackageMap();
int PatchInfo();
int PatchUpdateAgentInfo();
int PatchSPVersion();
int PatchUpdatesInfo();
int PatchMultiCache();
int PatchINI();
int PatchUpdateOS();
int PatchCachePackageMap();
int PatchCacheUpdateMap();
int PatchUpdatePackageMap();
int PatchUPVersion();
int PatchCacheUpdatePackMap();
int PatchUpdatePackPatchesMap();
int PatchUAPackageConfig();
int PatchUAStatus();
int SimOEM();
int SimMiniBrand();
int SimOEMProp();
int SimApptypeGroupIDMap();
int SimAppTypeDependency();
int SimApptypeProp();
int SimInstalledPackages();
int SimInstalledPackagesHistory();
int PatchApplianceOS();
int SimPackageDependency();
int SimXMLRequest();
int SimInstalledThirdPartyCU();
int PatchUpdateAgentPackageInfo();
int PatchInstallHistory();
int FtpServicePackInfo();
int PatchUAContentConfig();
int PatchClientStatus();
int SimDeprecatedOS();
int SqlVersion();
int SqlServer();
int SqlDatabase();
int SqlFileGroup();
int SqlFile();
int SqlBackupSet();
int SqlLSNs();
int SqlArchiveSet();
int SqlBackupFile();
int SqlRestoreTask();
int SqlRestoreData();
int SqlFileRename();
int SqlFileSubClient();
int SqlFileSubClientGroup();
int SqlLogMarkNames();
int SqlDbBackupInfo();
int SqlFileBackupInfo();
int SqlArchiveInfo();
int SqlLogMarks();
int SqlNames();
int SqlNames2();
int SqlAnalysisDbBackupInfo();
int SqlAnalysisFileBackupInfo();
int SqlAnalysisArchiveInfo();
int SqlAnalysisRemotePartitionInfo();
int SqlACLInfo();
int OraclePluggableDBs();
int OracleTableSpaces();
int OracleDataFiles();
int OracleObjects();
int SybArchFileInfo();
int SybTransLog();
int SybSystemDevices();
int SybSystemUsages();
int DbRestoreOptions();
int DbRestoreTasks();
int VobCommands();
int VobCommandOSMapping();
int ZelRegistryKeys();
int EdcJobIdMap();
int EdcClientNameMap();
int EdcServerTypeInfo();
int VobEDCCounters();
int RKMMergeEntityMap();
int RKMEntitiesCaptured();
int RptActivityStat();
int RptClientGroupQuotaUsage();
int RptSLA();
int RptSLAHistory();
int RptSurveyLog();
int RptTileCategories();
int RptTiles();
int RuxCMDMonikers();
int GRC_RanVikProp();
int CloudMonitoringService();
int GRC_SubclientTrackingInfo();
int GRC_SubclientTrackingStats();
int APP_InvalidGUID();
int ProfileCustomerInfo();
int ProfileCustomerContact();
int ProfileCustomerTouch();
int ProfileTaskInfo();
int ProfileTaskAssociation();
int ProfileFolderPath();
int ProfileContractDates();
int ProfileStatusNote();
int ProfileMailingInfo();
int ProfileCustomerProp();
int ProfileTaskProp();
int ProfileCustomerTouchProp();
int HXDBfragmentationInfo();
int HXDBIndexMaintOps();
int ANaction();
int ANalert();
int ANalertaction();
int ANalertassociation();
int ANexceptions();
int ANformat();
int ANextMsg();
int ANextParam();
int NTDetectedAlerts();
int NTDauxCopyDataVer();
int NTDclntAgentMAConfig();
int NTDranvikConfig();
int NTDdataAgingER();
int NTDdpDr();
int NTDAdminJobInfo();
int NTDftpDistToClnt();
int NTDlibConfig();
int NTDlibraryMang();
int NTDmediaInvSchedExport();
int NTDschedConfig();
int NTDspConfig();
int NTDbexalTracker();
int NTDsrmAdvisory();
int NTDsrmReport();
int NTDparams();
int NTDMsgParam();
int NTDTrace();
int NTcategory();
int NTAlertType();
int NTnotificationRule();
int NTcriteria();
int NTAdvisoryMsg();
int NTAvailCriteria();
int NTSelCriteria();
int NTSelCriteriaParams();
int NTnotificationGroups();
int NTnotificationExternalGroups();
int NTnotificationUsers();
int NTmessageTokensForAlert();
int NTnotificationTemplate();
int NTnotificationAction();
int ANalertNewAlertAssoc();
int NTmessageFormat();
int NTmessages();
int NTalertNodeTypeMap();
int NTSpoolQueue();
int NTmessageHistory();
int NTmessageTracking();
int ANalertassociationTemp();
int NTattachedFiles();
int NTRomsQueue();
int NTnotificationNonYelvaneUsers();
int NTLMalert();
int NTDEventMonitoring();
int NTDurnixEventCriteria();
int NTRuleTokenOrdering();
int NTLiveFeedsMessageHistory();
int NTLiveFeedsStatus();
int NTAlertSubScriptions();
int NTDWorkflow();
int NTStickyAlertsConfig();
int NTQueryList();
int NTDQueryResults();
int NTNotificationQueryMapping();
int NTQueryColumnList();
int NTAvailCriteriaSeverity();
int NTNotificationsForCI();
int NTnotificationProp();
int NTDBDetectedAlert();
int NTUserConfig();
int NTUserGroupConfig();
int NTAlertTokenToUrlConverter();
int DM2DocCategory();
int DM2Container();
int DM2DocTags();
int DM2DocTagsValues();
int DM2DocStates();
int DM2CompliancePolicy();
int DM2CompliancePolicyAudit();
int DM2RecordCenter();
int DM2RecordCenterConnector();
int DM2SearchServerCoreInfo();
int DM2SearchServerHealthInfo();
int DM2CaseInfo();
int WARegisteredSite();
int WAUrls();
int WARegisteredSitePermission();
int DM2Cloud();
int DM2CloudRoleMaster();
int DM2CloudCoreRole();
int ZelEvents_Response();
int SEConnectionProperty();
int SECollectionInfo();
int SEProperty();
int SEDataSource();
int SEDataSourceProperty();
int SEDataSourceSchedule();
int DM2SearchEngineCloudMapping();
int SESearchView();
int SEDataSourceType();
int SEDataSourceTypePropertyMap();
int DCSolrConfigInfo();
int SearchMonikerInfo();
int SETemplate();
int SEDataSourceRoute();
int SEIndexServerNodeStats();
int SEIndexServerNodeStatsProp();
int ArchGroupCopyCoreHistory();
int ArchGroupCoreHistory();
int JMMAPipeLineHistory();
int APP_RanVikProp();
int UserToTagXML();
int RssChannel();
int RssItem();
int APP_VMDataCenter();
int APP_VMHost();
int APP_VM();
int APP_VMDataCenterMap();
int APP_VMDataStore();
int VMHostToDataStores();
int App_VmSnapShot();
int App_VmAllocationPolicy();
int App_VMAllocationPolicyProp();
int App_VMKeyPairs();
int App_VMSecurityGroups();
int App_VMInstanceTypes();
int APP_VMToDataStores();
int APP_VMVolumes();
int App_SCGUserProperty();
int App_SCGRule();
int App_SCGEnumTypes();
int App_SCGClientGroupDependency();
int App_SCGClientGroupRefreshed();
int App_SCGDynamicEnumInfo();
int WF_SchemaLocation();
int WF_Schema();
int WF_Utility();
int WF_Activity();
int WF_ActivitySet();
int WF_ActivityGroup();
int WF_Definition();
int TM_AssocWorkFlowEntity();
int WF_DefinitionHistory();
int WF_Deploy();
int WF_Interaction();
int WF_InteractionUsers();
int WF_Lock();
int App_SyncCloudFolder();
int App_ShareUserSubscriptionMap();
int App_SyncCloudConfig();
int App_SyncCloudStats();
int App_SharingUserInfo();
int APP_VSAReplication();
int APP_VSAReplicationProp();
int APP_LiveSyncReplication();
int BlrDisk();
int BlrPairProperties();
int BlrBootVM();
int BlrBootDisk();
int BlrParentAppMap();
int App_SmartFolder();
int App_SmartFolderProperty();
int App_SmartFolderUserProperty();
int APP_SmartFolderAssoc();
int App_SmartFolderDynamicEnumInfo();
int DCReference();
int DCVendor();
int DCRecutNumber();
int DCDownloadType();
int DCProductVersion();
int DCPlatform();
int DCCategory();
int DCSubCategory();
int DCPackageRepository();
int DCProduct();
int DCPackage();
int DCPackagePlatform();
int DCPackageVisibility();
int DCEntityProperty();
int DCStoreItemCache();
int Store_App();
int Store_Component();
int Store_AppComponentAssoc();
int SRFiler();
int SRInfo();
int SRProperties();
int App_IndexDBInfo();
int App_IndexCheckpointInfo();
int ArchIndexingAgedTemp();
int ArchIndexingAged();
int IdxDbState();
int IdxServerLoad();
int IdxServerMigrations();
int IdxCacheStats();
int DeDupPerformanaceAnomaly();
int IdxV2AppTypes();
int MorvaneDatastoreProp();
int MMResource();
int MMResourceToJob();
int RMLogger();
int RMReservationRequest();
int RMDataPathView();
int RMJobControl();
int RMReleaseRequest();
int RMReservations();
int BlrPairStats();
}  // namespace ZelDBRevision

namespace {

using Check = int (*)();

const Check kTables[] = {
    &ZelDBRevision::CT_EnableHXDbChangeTracking,
    &ZelDBRevision::VobDRFull,
    &ZelDBRevision::VobDRDiff,
    &ZelDBRevision::VobCounter,
    &ZelDBRevision::APP_CustomCalendar,
    &ZelDBRevision::APP_CustomCalendarMonths,
    &ZelDBRevision::APP_RanVik,
    &ZelDBRevision::APP_iDAType,
    &ZelDBRevision::APP_AppCompat,
    &ZelDBRevision::APP_Client,
    &ZelDBRevision::APP_ClientProp,
    &ZelDBRevision::APP_ClientFileContentStorage,
    &ZelDBRevision::APP_ClientInstallHistory,
    &ZelDBRevision::VobGlobalParam,
    &ZelDBRevision::VobTunableParams,
    &ZelDBRevision::VobTunableParamProps,
    &ZelDBRevision::APP_Platform,
    &ZelDBRevision::UMPassword,
    &ZelDBRevision::APP_InstanceName,
    &ZelDBRevision::APP_InstanceProp,
    &ZelDBRevision::APP_InstFilterFile,
    &ZelDBRevision::APP_BackupSetName,
    &ZelDBRevision::APP_BackupSetProp,
    &ZelDBRevision::APP_BackupSetFilterFile,
    &ZelDBRevision::APP_Application,
    &ZelDBRevision::APP_SubClientProp,
    &ZelDBRevision::APP_ComponentProp,
    &ZelDBRevision::APP_ScFilterFile,
    &ZelDBRevision::APP_SubClientPropTemp,
    &ZelDBRevision::APP_ScFilterFileTemp,
    &ZelDBRevision::APP_SubClientTblsp,
    &ZelDBRevision::APP_ScTblspFiles,
    &ZelDBRevision::APP_ScReplicationPair,
    &ZelDBRevision::APP_OpWindowRule,
    &ZelDBRevision::SchedTimeZone,
    &ZelDBRevision::SchedTimeZoneRegion,
    &ZelDBRevision::SchedTimeZoneToRegion,
    &ZelDBRevision::SchedTimeZoneDates,
    &ZelDBRevision::UMModLock,
    &ZelDBRevision::APP_IDAName,
    &ZelDBRevision::APP_DCvolInfo,
    &ZelDBRevision::APP_IDAProp,
    &ZelDBRevision::APP_ClientGroup,
    &ZelDBRevision::APP_ClientGroupAssoc,
    &ZelDBRevision::APP_DBQueryData,
    &ZelDBRevision::APP_DBQueryParamData,
    &ZelDBRevision::APP_ZIPWorkFlowName,
    &ZelDBRevision::APP_ZIPWorkFlow,
    &ZelDBRevision::APP_OracleRacInstance,
    &ZelDBRevision::APP_JobCtrlFilter,
    &ZelDBRevision::APP_ExtendedProperties,
    &ZelDBRevision::APP_iDATypePropLookup,
    &ZelDBRevision::APP_IDATypeHandlingInfo,
    &ZelDBRevision::APP_GUID,
    &ZelDBRevision::APP_AppTypeGroup,
    &ZelDBRevision::APP_AppTypeGroupAssoc,
    &ZelDBRevision::AddInSessionInfo,
    &ZelDBRevision::App_AppTypeGroups,
    &ZelDBRevision::APP_MailBoxDelegates,
    &ZelDBRevision::APP_MailBoxUsages,
    &ZelDBRevision::APP_Firewall,
    &ZelDBRevision::APP_FWPortRange,
    &ZelDBRevision::APP_RKP_prop,
    &ZelDBRevision::APP_VMToPMMap,
    &ZelDBRevision::App_FWOutGoingRoutes,
    &ZelDBRevision::App_FirewallOptions,
    &ZelDBRevision::APP_NetworkThrottle,
    &ZelDBRevision::APP_NetworkThrottleOptions,
    &ZelDBRevision::APP_EntityTokens,
    &ZelDBRevision::APP_RegistryStaticInfo,
    &ZelDBRevision::App_Client_SkipInstall,
    &ZelDBRevision::AppMapXmlMsgToSP,
    &ZelDBRevision::App_Sites,
    &ZelDBRevision::APP_Template,
    &ZelDBRevision::APP_TemplateColumn,
    &ZelDBRevision::APP_MonitoringPolicy,
    &ZelDBRevision::APP_MonitoringPolicyProp,
    &ZelDBRevision::APP_MonitorTemplateAssoc,
    &ZelDBRevision::APP_MobilePolicy,
    &ZelDBRevision::APP_MobilePolicyProp,
    &ZelDBRevision::APP_Criteria,
    &ZelDBRevision::APP_MonitorAssocEntity,
    &ZelDBRevision::APP_MonitorAlertAssoc,
    &ZelDBRevision::App_Tokens,
    &ZelDBRevision::APP_CredProps,
    &ZelDBRevision::APP_CredPropsAppAssoc,
    &ZelDBRevision::APP_Snmp,
    &ZelDBRevision::APP_JobErrorDecisionRule,
    &ZelDBRevision::APP_Folders,
    &ZelDBRevision::App_FolderEntities,
    &ZelDBRevision::APP_EntityDetails,
    &ZelDBRevision::APP_EntityExtendedProp,
    &ZelDBRevision::APP_QuickRunTools,
    &ZelDBRevision::APP_QuickRunToolAssoc,
    &ZelDBRevision::App_FileTypeAndExtensions,
    &ZelDBRevision::APP_RefCopyRefTime,
    &ZelDBRevision::APP_AdvanceKeyInfo,
    &ZelDBRevision::App_FWTrivialConfig,
    &ZelDBRevision::APP_AdvanceSettings,
    &ZelDBRevision::APP_WorkQueueRequest,
    &ZelDBRevision::APP_FirewallTPPM,
    &ZelDBRevision::App_ClientCerts,
    &ZelDBRevision::App_CACerts,
    &ZelDBRevision::APP_RegisterClient,
    &ZelDBRevision::APP_RanVikInfo,
    &ZelDBRevision::APP_MessageCacheRequests,
    &ZelDBRevision::APP_AdvanceSettingsEx,
    &ZelDBRevision::App_ShortUrl,
    &ZelDBRevision::App_KorlinDriveAssociation,
    &ZelDBRevision::App_ModelClientGroupAssociation,
    &ZelDBRevision::APP_BLAuthorizationCode,
    &ZelDBRevision::App_Entity,
    &ZelDBRevision::APP_RKSXMLMapping,
    &ZelDBRevision::APP_RKSApplicationDelAudit,
    &ZelDBRevision::APP_RKSTriggerRows,
    &ZelDBRevision::APP_RKSUpdateXMLRows,
    &ZelDBRevision::APP_RKSWorkQueueAudit,
    &ZelDBRevision::App_CustomProperty,
    &ZelDBRevision::App_CustomPropertyGroup,
    &ZelDBRevision::App_CustomPropertyGroupAssoc,
    &ZelDBRevision::App_SharedEntityInfo,
    &ZelDBRevision::App_EntityParentAssociation,
    &ZelDBRevision::APP_FirewallTopology,
    &ZelDBRevision::APP_FirewallTopologyAssoc,
    &ZelDBRevision::App_FirewallSecurity,
    &ZelDBRevision::APP_FirewallVpnClient,
    &ZelDBRevision::APP_FirewallVpnRouter,
    &ZelDBRevision::APP_SmartTopologyClientAssoc,
    &ZelDBRevision::APP_FirewallRemoteAccess,
    &ZelDBRevision::APP_FSDM_Worklist,
    &ZelDBRevision::APP_VpnConnections,
    &ZelDBRevision::APP_InstanceMappingDistributedIDA,
    &ZelDBRevision::APP_GreenPlumAssociation,
    &ZelDBRevision::APP_HadoopAssociation,
    &ZelDBRevision::App_CloudVendorInfo,
    &ZelDBRevision::App_CloudVendorRegion,
    &ZelDBRevision::App_CloudVendorZone,
    &ZelDBRevision::APP_RDSSubclientContentMap,
    &ZelDBRevision::App_RMRecord,
    &ZelDBRevision::App_RMFolder,
    &ZelDBRevision::App_RMRecordProperty,
    &ZelDBRevision::APP_LMCoreInfo,
    &ZelDBRevision::APP_XMLRequestInfo,
    &ZelDBRevision::APP_CassandraNodeProps,
    &ZelDBRevision::APP_TriggerRows,
    &ZelDBRevision::APP_CLTTriggerRows,
    &ZelDBRevision::APP_SkipTriggerOnProperty,
    &ZelDBRevision::APP_LiveBrowseRecoveryPoints,
    &ZelDBRevision::APP_MaskingPolicy,
    &ZelDBRevision::App_Policy,
    &ZelDBRevision::App_PolicyProp,
    &ZelDBRevision::APP_SubclientPolicyAssoc,
    &ZelDBRevision::APP_Credentials,
    &ZelDBRevision::APP_CredentialAssoc,
    &ZelDBRevision::APP_MongoDbAssociation,
    &ZelDBRevision::App_Region,
    &ZelDBRevision::App_Zone,
    &ZelDBRevision::App_RegionZoneAssoc,
    &ZelDBRevision::App_PlanRule,
    &ZelDBRevision::App_PlanDeferredEntityAssoc,
    &ZelDBRevision::APP_WemblaExportProps,
    &ZelDBRevision::App_ExeBinWhiteList,
    &ZelDBRevision::App_ClientAccessControl,
    &ZelDBRevision::APP_WemblaVSAExportProps,
    &ZelDBRevision::APP_ClientGroupProp,
    &ZelDBRevision::App_HTTPProxySettings,
    &ZelDBRevision::CMDefinition,
    &ZelDBRevision::CMCustodian,
    &ZelDBRevision::CMDefinitionHistory,
    &ZelDBRevision::CT_CacheAssociations,
    &ZelDBRevision::CT_CachePropertyAssociations,
    &ZelDBRevision::CT_ClientProperties,
    &ZelDBRevision::UMDSProviders,
    &ZelDBRevision::UMDSProviderProp,
    &ZelDBRevision::UMUsers,
    &ZelDBRevision::UMUserPrefs,
    &ZelDBRevision::UMSearchstring,
    &ZelDBRevision::UMGroups,
    &ZelDBRevision::UMUserGroupAssocTriggerRows,
    &ZelDBRevision::UMCapability,
    &ZelDBRevision::UMUserGroup,
    &ZelDBRevision::UMGroupCapability,
    &ZelDBRevision::UMGroupAssociation,
    &ZelDBRevision::UMProfile,
    &ZelDBRevision::UMDSgroups,
    &ZelDBRevision::UMDSGroupMaps,
    &ZelDBRevision::UMDSUserGroup,
    &ZelDBRevision::UMLoginFailedHistory,
    &ZelDBRevision::UMUserandGroupEntityAssociation,
    &ZelDBRevision::UMDM2EntityCapability,
    &ZelDBRevision::UMRuxSDKSessions,
    &ZelDBRevision::UMUsersProp,
    &ZelDBRevision::UMClientUserMap,
    &ZelDBRevision::UMOwnerCredentials,
    &ZelDBRevision::UMGroupsProp,
    &ZelDBRevision::UMCategories,
    &ZelDBRevision::UMPermissions,
    &ZelDBRevision::UMRoles,
    &ZelDBRevision::UMRolesPermissions,
    &ZelDBRevision::UMRolesWithPermissionsExpanded,
    &ZelDBRevision::UMSecurityAssociations,
    &ZelDBRevision::UMOwnerRoles,
    &ZelDBRevision::UMOwners,
    &ZelDBRevision::UMOperators,
    &ZelDBRevision::UMSessionAudit,
    &ZelDBRevision::App_ThirdPartyUserMappings,
    &ZelDBRevision::UMPermissionEntityTypeMap,
    &ZelDBRevision::UMProviderStaticAttribute,
    &ZelDBRevision::UMProviderDynamicType,
    &ZelDBRevision::UMProviderTypeAttributeMap,
    &ZelDBRevision::JMJobTaskLink,
    &ZelDBRevision::JMJobStats,
    &ZelDBRevision::JMJobInfo,
    &ZelDBRevision::JMJobAction,
    &ZelDBRevision::JMBkpAttemptInfo,
    &ZelDBRevision::JMJobStreams,
    &ZelDBRevision::JMJobStreamsTemp,
    &ZelDBRevision::JMOracleRACStreamInfo,
    &ZelDBRevision::JMOracleRACClientsUsed,
    &ZelDBRevision::JMRstAttemptInfo,
    &ZelDBRevision::JMBkpStats,
    &ZelDBRevision::JMBkpAtmptStats,
    &ZelDBRevision::JMAdminJobInfoTable,
    &ZelDBRevision::JMAdminJobAttemptInfoTable,
    &ZelDBRevision::JMJobWF,
    &ZelDBRevision::JMAdminJobStatsTable,
    &ZelDBRevision::JMAdminJobAttemptStatsTable,
    &ZelDBRevision::JMOpTable,
    &ZelDBRevision::JMPhase,
    &ZelDBRevision::JMRestoreStats,
    &ZelDBRevision::JMRestoreAtmptStats,
    &ZelDBRevision::JMJobControlInfo,
    &ZelDBRevision::JMRegisteredPipelines,
    &ZelDBRevision::JMJobDataLink,
    &ZelDBRevision::JMJobOptions,
    &ZelDBRevision::QRJobVolumeHistory,
    &ZelDBRevision::JMTovrixUpdateStatus,
    &ZelDBRevision::APP_VMProp,
    &ZelDBRevision::APP_VMBackupSet,
    &ZelDBRevision::JMTovrixDownloadStatus,
    &ZelDBRevision::JMSchedulerRunOptions,
    &ZelDBRevision::JMSchedulerRunEntities,
    &ZelDBRevision::JMStubRecallJobs,
    &ZelDBRevision::JMSaveBkpJob,
    &ZelDBRevision::JMJobUpdateMsg,
    &ZelDBRevision::JMJobCopyInfo,
    &ZelDBRevision::MMMagLibFADTaskInfo,
    &ZelDBRevision::JMCompliancePolicyQualifiedJobs,
    &ZelDBRevision::JMAdminInfoMgmtStats,
    &ZelDBRevision::JMVSAAppJobLink,
    &ZelDBRevision::APP_MessageCacheConfig,
    &ZelDBRevision::LMCurrentStatus,
    &ZelDBRevision::LMUserSearch,
    &ZelDBRevision::LMDashBoard,
    &ZelDBRevision::LMDashSearchAssoc,
    &ZelDBRevision::LMUploadInfo,
    &ZelDBRevision::JMJobOperationNames,
    &ZelDBRevision::JMJobStateNames,
    &ZelDBRevision::JMJobStatusNames,
    &ZelDBRevision::JMBackupLevelNames,
    &ZelDBRevision::JMJobStatusColors,
    &ZelDBRevision::App_VirtualAppJobStats,
    &ZelDBRevision::MMTapeCatalogJobInfo,
    &ZelDBRevision::MMContainer,
    &ZelDBRevision::MMHost,
    &ZelDBRevision::MMLibraryType,
    &ZelDBRevision::MMMediaType,
    &ZelDBRevision::MMLibrary,
    &ZelDBRevision::MMLibraryController,
    &ZelDBRevision::MMBay,
    &ZelDBRevision::MMRecordingFormats,
    &ZelDBRevision::MMSpareGroup,
    &ZelDBRevision::MMCopyManager,
    &ZelDBRevision::MMCopyManagerCtrl,
    &ZelDBRevision::MMNDMPHostInfo,
    &ZelDBRevision::MMMasterPool,
    &ZelDBRevision::MMDrivePool,
    &ZelDBRevision::MMExportLocation,
    &ZelDBRevision::MMMedia,
    &ZelDBRevision::MMSlot,
    &ZelDBRevision::MMMediaSide,
    &ZelDBRevision::MMDataPath,
    &ZelDBRevision::MMMediaGroup,
    &ZelDBRevision::MMVolume,
    &ZelDBRevision::MMMountPath,
    &ZelDBRevision::MMDriveType,
    &ZelDBRevision::MMDrive,
    &ZelDBRevision::MMDriveController,
    &ZelDBRevision::MMRecFmtMedTyp,
    &ZelDBRevision::MMConfigs,
    &ZelDBRevision::MMConfigCategory,
    &ZelDBRevision::MMLibraryHostInfo,
    &ZelDBRevision::MMScmInfo,
    &ZelDBRevision::VTAlerts,
    &ZelDBRevision::MMDeletedAF,
    &ZelDBRevision::MMInventoryParams,
    &ZelDBRevision::MMCenteraInfo,
    &ZelDBRevision::MMCenteraAccessNode,
    &ZelDBRevision::MMTmpDriveConfig,
    &ZelDBRevision::MMTmpSlotConfig,
    &ZelDBRevision::VTLocation,
    &ZelDBRevision::VTRuleSchema,
    &ZelDBRevision::VTRule,
    &ZelDBRevision::VTRuleToSchema,
    &ZelDBRevision::VTPolicy,
    &ZelDBRevision::VTPolicyToRule,
    &ZelDBRevision::VTPolicyToCopy,
    &ZelDBRevision::VTAction,
    &ZelDBRevision::VTActionMedia,
    &ZelDBRevision::VTHistory,
    &ZelDBRevision::MMBarCodePatterns,
    &ZelDBRevision::MMBarCodePatternConditions,
    &ZelDBRevision::MMSpareGroupToPatterns,
    &ZelDBRevision::RKRRanVikReadiness,
    &ZelDBRevision::RKRToSubClient,
    &ZelDBRevision::RKRClientToClient,
    &ZelDBRevision::IdxPool,
    &ZelDBRevision::IdxCache,
    &ZelDBRevision::IdxAccessPath,
    &ZelDBRevision::MMMediaExport,
    &ZelDBRevision::MMLibraryVendorInfo,
    &ZelDBRevision::MMDriveVendorInfo,
    &ZelDBRevision::MMCopyMgrVendorInfo,
    &ZelDBRevision::MMErrorTracker,
    &ZelDBRevision::MMMountHistory,
    &ZelDBRevision::VTIronMountainCustomerId,
    &ZelDBRevision::MMDRUInfo,
    &ZelDBRevision::MMDiskArrayVendorInfo,
    &ZelDBRevision::IdxSIDBStore,
    &ZelDBRevision::MMAdminJob,
    &ZelDBRevision::MMLibVolReconTask,
    &ZelDBRevision::MMLibVolReconTaskResult,
    &ZelDBRevision::RKMMediaTypeAnswers,
    &ZelDBRevision::RKMMountPathAnswers,
    &ZelDBRevision::RKMSIDBPathAnswers,
    &ZelDBRevision::RKMClientAnswers,
    &ZelDBRevision::RKMMergeDumpFiles,
    &ZelDBRevision::RKMCaptureEntities,
    &ZelDBRevision::RKMClientNameMapping,
    &ZelDBRevision::RKMMountPathMapping,
    &ZelDBRevision::RKMDevicePathMapping,
    &ZelDBRevision::RKMDisabledEntities,
    &ZelDBRevision::GRC_History,
    &ZelDBRevision::MMVolReconSIPrimary,
    &ZelDBRevision::MMVolReconChunkList,
    &ZelDBRevision::MMVolReconSISecondary,
    &ZelDBRevision::MMVolReconTask,
    &ZelDBRevision::MMTempDeletedAF,
    &ZelDBRevision::IdxSIDBSubStore,
    &ZelDBRevision::IdxSIDBSubStoreStateHistory,
    &ZelDBRevision::IdxSIDBRecoveryHistory,
    &ZelDBRevision::IdxSIDBStorePruningLogs,
    &ZelDBRevision::IdxSIDBSubStoreBackupInfo,
    &ZelDBRevision::MMLSConfig,
    &ZelDBRevision::MMSharedDriveAllocation,
    &ZelDBRevision::MMSharedDriveAllocationHistory,
    &ZelDBRevision::MMGRCSharedMA,
    &ZelDBRevision::MMDiskPerfHistory,
    &ZelDBRevision::IdxSIDBUsageHistory,
    &ZelDBRevision::MMDataTransferRequest,
    &ZelDBRevision::MMDataTransferStreams,
    &ZelDBRevision::MMDataTransferStreamToFiles,
    &ZelDBRevision::MMSIDBSubStoreToTransferStream,
    &ZelDBRevision::MMDiskPerformanceTest,
    &ZelDBRevision::MMSubstoreToDiskPerf,
    &ZelDBRevision::RKMCaptureEntitiesCache,
    &ZelDBRevision::DAForeignJobsToBeMarkedAged,
    &ZelDBRevision::RKMLibraryAnswers,
    &ZelDBRevision::MMTempDeletedAFPruningLogs,
    &ZelDBRevision::DlpGroupProp,
    &ZelDBRevision::TapeImportMappings,
    &ZelDBRevision::IdxSIDBResyncHistory,
    &ZelDBRevision::MMCounterIncrHistory,
    &ZelDBRevision::MMTmpPruneAFileRKIdCopyIdSIDBKeys,
    &ZelDBRevision::RKMMergeEntityMapXML,
    &ZelDBRevision::DlpClientPass,
    &ZelDBRevision::MMNDMPVendorList,
    &ZelDBRevision::MMMountPathMove,
    &ZelDBRevision::MMMountPathMoveBatches,
    &ZelDBRevision::MMMPMovePhaseToVolume,
    &ZelDBRevision::MMTmpCIAFilesToPruneFromCIAgedTbl,
    &ZelDBRevision::MMDiskHWInfo,
    &ZelDBRevision::MMTapetoTapeCopyInfo,
    &ZelDBRevision::MMVMPowerMgmtReq,
    &ZelDBRevision::MMStoragePoolClientGroupAssociation,
    &ZelDBRevision::MMHybridCloudMapping,
    &ZelDBRevision::MMCloudVolCacheMountPath,
    &ZelDBRevision::MMEntityAction,
    &ZelDBRevision::MMMountPathOnlineStatus,
    &ZelDBRevision::MMMountPathToDDBMediaAgent,
    &ZelDBRevision::MMDataToPruneForDDB,
    &ZelDBRevision::MMRPStoreConfig,
    &ZelDBRevision::BlrPair,
    &ZelDBRevision::MMDeletedArchFileTracking,
    &ZelDBRevision::MMPowerMgmtHost,
    &ZelDBRevision::MMPowerMgmtJobToVMMap,
    &ZelDBRevision::MMRPStoreProp,
    &ZelDBRevision::MMTaskType,
    &ZelDBRevision::MMTask,
    &ZelDBRevision::SMSnapShotEngine,
    &ZelDBRevision::SMReplicationProtocolTypes,
    &ZelDBRevision::SMSnapShotToProxy,
    &ZelDBRevision::SMControlHost,
    &ZelDBRevision::SMSnapShot,
    &ZelDBRevision::SMSnap,
    &ZelDBRevision::SMVolume,
    &ZelDBRevision::SMMetaData,
    &ZelDBRevision::SMMetaDataLVM,
    &ZelDBRevision::SMVolSnapMap,
    &ZelDBRevision::SMVolAction,
    &ZelDBRevision::SMSnapResource,
    &ZelDBRevision::SMEngVndrMap,
    &ZelDBRevision::SMSnapToSnap,
    &ZelDBRevision::ArchGroupControlHost,
    &ZelDBRevision::SMRelation,
    &ZelDBRevision::SMRelationInfo,
    &ZelDBRevision::SMRelationNode,
    &ZelDBRevision::SMCopyToRelationMap,
    &ZelDBRevision::SMRelationNodeInfo,
    &ZelDBRevision::SMDataSet,
    &ZelDBRevision::SMDataSetToSubClientMap,
    &ZelDBRevision::SMDataSetInfo,
    &ZelDBRevision::SMDataSetMember,
    &ZelDBRevision::SMDataSetMemberInfo,
    &ZelDBRevision::SMMountVolume,
    &ZelDBRevision::SMMountSnap,
    &ZelDBRevision::SMMountMap,
    &ZelDBRevision::SMArray,
    &ZelDBRevision::SMArrayCtrlHostMap,
    &ZelDBRevision::SMEndPoint,
    &ZelDBRevision::SMArrayHostEndPointMap,
    &ZelDBRevision::SMStoragePool,
    &ZelDBRevision::SMArrayVolume,
    &ZelDBRevision::SMLUN,
    &ZelDBRevision::SMArrayMountPathMap,
    &ZelDBRevision::SMHostAlias,
    &ZelDBRevision::SMVendor,
    &ZelDBRevision::SMMasterConfigs,
    &ZelDBRevision::SMConfigs,
    &ZelDBRevision::SMConfigsList,
    &ZelDBRevision::SMLogger,
    &ZelDBRevision::SMDataSetNodeInfo,
    &ZelDBRevision::SMDatasetToMemberMap,
    &ZelDBRevision::SMSnapToDatasetMemberMap,
    &ZelDBRevision::SMAltMAForArray,
    &ZelDBRevision::SMAltMAForMultiArray,
    &ZelDBRevision::SProvManager,
    &ZelDBRevision::SProvHost,
    &ZelDBRevision::SProvCriteria,
    &ZelDBRevision::SProvProtocol,
    &ZelDBRevision::SProvArray,
    &ZelDBRevision::SProvArrayCapabilities,
    &ZelDBRevision::SProvStoragePool,
    &ZelDBRevision::SProvArrayVolume,
    &ZelDBRevision::SProvEndPoint,
    &ZelDBRevision::SprovAllocationPolicyType,
    &ZelDBRevision::SprovAllocationPolicy,
    &ZelDBRevision::SprovAllocationPolicyFilerProp,
    &ZelDBRevision::SprovAllocationPolicyFilerFilter,
    &ZelDBRevision::SprovAllocationPolicyResourcePool,
    &ZelDBRevision::SprovAllocationPolicyResourcePoolFilter,
    &ZelDBRevision::SprovPolicyToUserMap,
    &ZelDBRevision::SProvLUN,
    &ZelDBRevision::SProvMountLUN,
    &ZelDBRevision::SProvAction,
    &ZelDBRevision::SProvQuota,
    &ZelDBRevision::SMParam,
    &ZelDBRevision::SMArrayController,
    &ZelDBRevision::SMActiveSnap,
    &ZelDBRevision::SMSnapSMT,
    &ZelDBRevision::SMPruningList,
    &ZelDBRevision::SMArrayReplicaPairs,
    &ZelDBRevision::SMReplicaEntities,
    &ZelDBRevision::SMReplicaGroup,
    &ZelDBRevision::SMReplicaGroupMap,
    &ZelDBRevision::SMSnapToReplicaGroupMap,
    &ZelDBRevision::SMSCSITarget,
    &ZelDBRevision::SMSCSILUN,
    &ZelDBRevision::SMSCSILUNProperties,
    &ZelDBRevision::SMTestCloneDetails,
    &ZelDBRevision::SMReconStats,
    &ZelDBRevision::SMExternalJobMapHist,
    &ZelDBRevision::SMExternalJobMapHistSID,
    &ZelDBRevision::SMJobCopyToBackupIDMap,
    &ZelDBRevision::SMJobCopyToBackupSIDMap,
    &ZelDBRevision::APP_LMCoreReqInfo,
    &ZelDBRevision::App_NotificationSubscription,
    &ZelDBRevision::APP_SubclientToMountpathMapping,
    &ZelDBRevision::App_CompanyEntities,
    &ZelDBRevision::APP_AppToDataPath,
    &ZelDBRevision::App_RKUserServices,
    &ZelDBRevision::App_RKUserAccounts,
    &ZelDBRevision::RK_OAuthApplication,
    &ZelDBRevision::MDM_Policy,
    &ZelDBRevision::MDM_PolicyProp,
    &ZelDBRevision::MDM_ActionHistory,
    &ZelDBRevision::MDM_DeviceRegistrationInfo,
    &ZelDBRevision::MDM_Device,
    &ZelDBRevision::MDM_DeviceProp,
    &ZelDBRevision::APP_Reports,
    &ZelDBRevision::APP_ReportsHistory,
    &ZelDBRevision::APP_Translations,
    &ZelDBRevision::APP_DataSet,
    &ZelDBRevision::APP_DataSetHistory,
    &ZelDBRevision::APP_DataSource,
    &ZelDBRevision::APP_DataStatements,
    &ZelDBRevision::APP_DataSetCollections,
    &ZelDBRevision::APP_ReportPreferences,
    &ZelDBRevision::APP_ReportTags,
    &ZelDBRevision::APP_ReportActivity,
    &ZelDBRevision::APP_ReportViews,
    &ZelDBRevision::App_WebEditSession,
    &ZelDBRevision::App_WebEditPendingFile,
    &ZelDBRevision::App_ThirdPartyApp,
    &ZelDBRevision::App_ThirdPartyAppProp,
    &ZelDBRevision::App_Plan,
    &ZelDBRevision::App_PlanProp,
    &ZelDBRevision::App_PlanEntity,
    &ZelDBRevision::App_PlanEntityRule,
    &ZelDBRevision::APP_ConfigurationPolicy,
    &ZelDBRevision::APP_EmailConfigPolicyAssoc,
    &ZelDBRevision::APP_ConfigurationPolicyDetails,
    &ZelDBRevision::APP_EmailConfigPolicies,
    &ZelDBRevision::App_VirtualApp,
    &ZelDBRevision::App_VirtualAppProp,
    &ZelDBRevision::App_VirtualLab,
    &ZelDBRevision::App_VirtualLabProp,
    &ZelDBRevision::APP_Container,
    &ZelDBRevision::APP_ContainerProp,
    &ZelDBRevision::App_CompanyProp,
    &ZelDBRevision::APP_UserAccounts,
    &ZelDBRevision::App_CloudSnapshot,
    &ZelDBRevision::APP_ClientGroupAssocTrigger,
    &ZelDBRevision::App_EmailTemplateToken,
    &ZelDBRevision::App_EmailTemplateType,
    &ZelDBRevision::App_EmailTemplateType_Token_Map,
    &ZelDBRevision::App_EmailTemplate,
    &ZelDBRevision::App_EmailTemplateProp,
    &ZelDBRevision::MDM_InstalledApp,
    &ZelDBRevision::MDM_InstalledAppProp,
    &ZelDBRevision::App_MobilePushNotificationSubscription,
    &ZelDBRevision::RanvikPopupNotifications,
    &ZelDBRevision::APP_EmailRoridezOdeviMailBoxProperties,
    &ZelDBRevision::APP_RestoreAuthorizations,
    &ZelDBRevision::App_ReplicationGroup,
    &ZelDBRevision::App_ReplicationGroupProp,
    &ZelDBRevision::App_DistributedStorage,
    &ZelDBRevision::App_DistributedStorageProp,
    &ZelDBRevision::App_ReplicationGroupAssociation,
    &ZelDBRevision::App_MessageHandler,
    &ZelDBRevision::APP_LMAlertInfo,
    &ZelDBRevision::MMLibraryHistory,
    &ZelDBRevision::MMSanSwitchProxy,
    &ZelDBRevision::MMSanDataPathHistory,
    &ZelDBRevision::MMMAStateHistory,
    &ZelDBRevision::MMLibraryStateHistory,
    &ZelDBRevision::MMDriveStateHistory,
    &ZelDBRevision::MMMountPathStateHistory,
    &ZelDBRevision::MMMediaStateHistory,
    &ZelDBRevision::MMSCSIErrorsToTrack,
    &ZelDBRevision::MMDriveUpdateTracker,
    &ZelDBRevision::MMErrorAction,
    &ZelDBRevision::MMLibraryStatsHistory,
    &ZelDBRevision::QRDevice,
    &ZelDBRevision::QRPhysicalVolume,
    &ZelDBRevision::QRPhysicalDevice,
    &ZelDBRevision::QREVHistoryName,
    &ZelDBRevision::QRSnapEngineInfo,
    &ZelDBRevision::QRVolSnapParams,
    &ZelDBRevision::QRMountPoint,
    &ZelDBRevision::QRScratchPool,
    &ZelDBRevision::QRPolicy,
    &ZelDBRevision::QRScratchVolume,
    &ZelDBRevision::QRVolume,
    &ZelDBRevision::QRApplicationDirs,
    &ZelDBRevision::QRFile,
    &ZelDBRevision::QRUserApplicationDef,
    &ZelDBRevision::QRSubclientQRVolumes,
    &ZelDBRevision::QRFLRApplication,
    &ZelDBRevision::QRFLRConsistencyPoint,
    &ZelDBRevision::QRFLRSnapshot,
    &ZelDBRevision::QRFLRSnapPair,
    &ZelDBRevision::QRFLRSnapMountPoint,
    &ZelDBRevision::QRFLRSnapNetworkShare,
    &ZelDBRevision::MMDevice,
    &ZelDBRevision::MMDeviceController,
    &ZelDBRevision::MMMountPathToStorageDevice,
    &ZelDBRevision::MMSDSStoragePool,
    &ZelDBRevision::RKMDevicePathAnswers,
    &ZelDBRevision::MMMountPathToDistributedStorage,
    &ZelDBRevision::MMStorageValidationHistory,
    &ZelDBRevision::JMBkpJobInfo,
    &ZelDBRevision::JMRstJobInfo,
    &ZelDBRevision::JMJobDataStats,
    &ZelDBRevision::JMJobSnapshotStats,
    &ZelDBRevision::JMDataCopiedStatsTable,
    &ZelDBRevision::JMMisc,
    &ZelDBRevision::JMDependencyTriggerTable,
    &ZelDBRevision::JMDependencyTable,
    &ZelDBRevision::JMFailureReasonMsg,
    &ZelDBRevision::JMFailureReasonMsgParam,
    &ZelDBRevision::JMFailureReasonMsgParamTmp,
    &ZelDBRevision::JMFailureReasonLocaleMsgCache,
    &ZelDBRevision::JMCdrJobs,
    &ZelDBRevision::JMCdrAttempts,
    &ZelDBRevision::JMJobMiningStats,
    &ZelDBRevision::JMPreparedJob,
    &ZelDBRevision::JMReferenceCopy,
    &ZelDBRevision::JMReferenceCopyJobStats,
    &ZelDBRevision::JMJobSnapDeferredCatalogStats,
    &ZelDBRevision::ArchTask,
    &ZelDBRevision::ArchGroup,
    &ZelDBRevision::ArchGroupCopy,
    &ZelDBRevision::ArchFile,
    &ZelDBRevision::ArchFileCopy,
    &ZelDBRevision::ArchAppCopyToBeAged,
    &ZelDBRevision::ArchSQLJobCopyToBeRetained,
    &ZelDBRevision::ArchJobCopyToBeAged,
    &ZelDBRevision::ArchJobCopyExtended,
    &ZelDBRevision::ArchMagAFToBeAged,
    &ZelDBRevision::ArchFileOracle,
    &ZelDBRevision::ArchFileOracleBackupPiece,
    &ZelDBRevision::ArchFileSAP,
    &ZelDBRevision::ArchFileCloudPaaS,
    &ZelDBRevision::ArchFileRoridezOdevi,
    &ZelDBRevision::ArchFileSIDBKeys,
    &ZelDBRevision::ArchFileSizeOnMedia,
    &ZelDBRevision::ArchFileSizeOnMediaInstances,
    &ZelDBRevision::ArchDB2Log,
    &ZelDBRevision::ArchAgingRule,
    &ZelDBRevision::ArchAgingRuleExtended,
    &ZelDBRevision::ArchSelectiveCopy,
    &ZelDBRevision::ArchPipeline,
    &ZelDBRevision::ArchPipelineJobList,
    &ZelDBRevision::ArchPipeConfig,
    &ZelDBRevision::ArchPipelineFirewall,
    &ZelDBRevision::ArchGroupToApp,
    &ZelDBRevision::ArchCopyToApp,
    &ZelDBRevision::ArchContentIndexingApp,
    &ZelDBRevision::ArchContentIndexingRules,
    &ZelDBRevision::ArchContentIndexingAF,
    &ZelDBRevision::ArchContentIndexingAged,
    &ZelDBRevision::ArchContentIndexingRestart,
    &ZelDBRevision::ArchChunkSkipped,
    &ZelDBRevision::MMEntityProp,
    &ZelDBRevision::ArchContentIndexingAgedPruningLogs,
    &ZelDBRevision::ArchContentIndexingSecondary,
    &ZelDBRevision::ArchFileKorlinDrive,
    &ZelDBRevision::ArchCopyToGlobalPolicy,
    &ZelDBRevision::ArchEncKeyProvider,
    &ZelDBRevision::ArchEncKeyProviderAssoc,
    &ZelDBRevision::ArchCopyEncProperties,
    &ZelDBRevision::ArchMasterKeyToRevoke,
    &ZelDBRevision::ArchChunk,
    &ZelDBRevision::ArchChunkMapping,
    &ZelDBRevision::ArchStream,
    &ZelDBRevision::ArchFilePruningLogs,
    &ZelDBRevision::ArchFileCopyPruningLogs,
    &ZelDBRevision::ArchMaterializeSnapshotProp,
    &ZelDBRevision::ArchFileSIDBKeysPruningLogs,
    &ZelDBRevision::ArchChunkPruningLogs,
    &ZelDBRevision::ArchChunkMappingPruningLogs,
    &ZelDBRevision::ArchDeferredCatalogProp,
    &ZelDBRevision::ArchCopyAppRegionMap,
    &ZelDBRevision::ArchFileCopyRegion,
    &ZelDBRevision::ArchCompanyEncProperties,
    &ZelDBRevision::ArchChunkSegment,
    &ZelDBRevision::ArchChunkToCopy,
    &ZelDBRevision::ArchChunkToVerify,
    &ZelDBRevision::ArchDAAlertInfo,
    &ZelDBRevision::ArchFileCopyDedup,
    &ZelDBRevision::ArchFileSiloVolume,
    &ZelDBRevision::ArchChunkToSilo,
    &ZelDBRevision::ArchChunkToSyncDDB,
    &ZelDBRevision::ArchCopySIDBStore,
    &ZelDBRevision::ArchCopyMediaRefreshProp,
    &ZelDBRevision::ArchFailedKilledJobInfo,
    &ZelDBRevision::ArchForeignJobCopyToDelete,
    &ZelDBRevision::ArchGroupMiningProp,
    &ZelDBRevision::ArchFileMarkedForRecopy,
    &ZelDBRevision::ArchChunkDDBDrop,
    &ZelDBRevision::ArchFileSubStore,
    &ZelDBRevision::ArchChunkMappingNASDedup,
    &ZelDBRevision::ArchChunkToCopyHistory,
    &ZelDBRevision::ArchChunkToSyncDDBHistory,
    &ZelDBRevision::ArchChunkToVerifyHistory,
    &ZelDBRevision::ArchVSAAppAFLink,
    &ZelDBRevision::ArchFLAIndexingAF,
    &ZelDBRevision::ArchFLAIndexingRestart,
    &ZelDBRevision::ArchFLAIndexingInfo,
    &ZelDBRevision::ArchFLAIndexingAged,
    &ZelDBRevision::MMTmpAFilesToPruneFromFlaAgedTbl,
    &ZelDBRevision::ArchChunkToReplicate,
    &ZelDBRevision::ArchJobStreamStatus,
    &ZelDBRevision::ArchChunkToReplicateFirstFullOnStore,
    &ZelDBRevision::ArchChunkToCopyDSA,
    &ZelDBRevision::ArchChunkToVerify2,
    &ZelDBRevision::ArchChunkToVerify2SegmentTable,
    &ZelDBRevision::ArchChunkToSFArchFiles,
    &ZelDBRevision::ArchChunkToSF,
    &ZelDBRevision::ArchFileSpaceReclamation,
    &ZelDBRevision::ArchChunkToSFSegmentTable,
    &ZelDBRevision::ArchChunkToRecoverDDB,
    &ZelDBRevision::ArchChunkToRecoverDDBBatchDetails,
    &ZelDBRevision::ArchChunkToRecoverDDBSegmentTable,
    &ZelDBRevision::ArchChunkToRecoverDDBFailedChunks,
    &ZelDBRevision::ArchFLAIndexingRunning,
    &ZelDBRevision::ArchAppCopyAgingRule,
    &ZelDBRevision::ArchAppCopyAgingRuleExtended,
    &ZelDBRevision::ArchAddToBeCopiedAfilesBatchDetails,
    &ZelDBRevision::ArchSubclientCopyDDBMap,
    &ZelDBRevision::ArchChunkToVerifyMPToMAMap,
    &ZelDBRevision::ArchEncKeys,
    &ZelDBRevision::EvLocales,
    &ZelDBRevision::EvMsg,
    &ZelDBRevision::EvParam,
    &ZelDBRevision::EvFilterName,
    &ZelDBRevision::EvFilterContent,
    &ZelDBRevision::EvGuiAuditTrailInfo,
    &ZelDBRevision::EvGuiAuditTrailParams,
    &ZelDBRevision::EvGuiAuditOperation,
    &ZelDBRevision::EvGuiAuditParameter,
    &ZelDBRevision::EvGuiAuditLevel,
    &ZelDBRevision::EvGuiAuditMessage,
    &ZelDBRevision::EvLocaleMsgs,
    &ZelDBRevision::EvLocaleMsgArgInfo,
    &ZelDBRevision::EvParamTmp,
    &ZelDBRevision::EvParamTmp1,
    &ZelDBRevision::EvMsgTmp,
    &ZelDBRevision::EvMsgCache,
    &ZelDBRevision::EvCancelledOps,
    &ZelDBRevision::EvMsgsToIgnoreDefault,
    &ZelDBRevision::EvMsgsToIgnoreCustom,
    &ZelDBRevision::SchedTemplate,
    &ZelDBRevision::SchedTemplateInstance,
    &ZelDBRevision::Schedule,
    &ZelDBRevision::SchedBackupTask,
    &ZelDBRevision::SchedBackupTaskOptions,
    &ZelDBRevision::SchedRestoreTask,
    &ZelDBRevision::SchedRestoreTaskOptions,
    &ZelDBRevision::SchedRestoreFiles,
    &ZelDBRevision::SchedAdminTask,
    &ZelDBRevision::SchedAdminParam,
    &ZelDBRevision::SchedHoliday,
    &ZelDBRevision::SchedAppZIPWorkFlow,
    &ZelDBRevision::SchedBackupFiles,
    &ZelDBRevision::SchedRestoreSearchTask,
    &ZelDBRevision::SchedRestoreSearchFiles,
    &ZelDBRevision::SchedSearchRestoreXML,
    &ZelDBRevision::SchedRestoreSearchFilesOrder,
    &ZelDBRevision::SchedAdminComplianceTask,
    &ZelDBRevision::SchedAdminComplianceOptions,
    &ZelDBRevision::SchedAdminComplianceXMLOptions,
    &ZelDBRevision::SchedReportAdminParam,
    &ZelDBRevision::SchedConvertedSchedules,
    &ZelDBRevision::TM_Task,
    &ZelDBRevision::TM_SubTask,
    &ZelDBRevision::TM_AssocFilter,
    &ZelDBRevision::TM_StaticTaskOption,
    &ZelDBRevision::TM_SubTaskOptions,
    &ZelDBRevision::TM_SubTaskXMLOptions,
    &ZelDBRevision::TM_AssocEntity,
    &ZelDBRevision::TM_AssocEntityCache,
    &ZelDBRevision::TM_Pattern,
    &ZelDBRevision::TM_PatternAssoc,
    &ZelDBRevision::TM_RepeatPattern,
    &ZelDBRevision::TM_RunTime,
    &ZelDBRevision::TM_RunTimeAssoc,
    &ZelDBRevision::TM_SkipRunTime,
    &ZelDBRevision::TM_Holiday,
    &ZelDBRevision::TM_JobRequest,
    &ZelDBRevision::TM_Jobs,
    &ZelDBRevision::TM_JobXMLOptions,
    &ZelDBRevision::TM_JobOptions,
    &ZelDBRevision::TM_CreateTaskRequest,
    &ZelDBRevision::TM_JobSyntheticRequest,
    &ZelDBRevision::TM_TaskHistory,
    &ZelDBRevision::TM_SubTaskHistory,
    &ZelDBRevision::CustomReports,
    &ZelDBRevision::CustomAlarmProps,
    &ZelDBRevision::CustomReports_DashBoard,
    &ZelDBRevision::CustomReports_Widgets,
    &ZelDBRevision::ZelConnections,
    &ZelDBRevision::ZelReportSearch,
    &ZelDBRevision::CustomAlarmTemplates,
    &ZelDBRevision::SimBinarySet,
    &ZelDBRevision::SimAdditionalPackage,
    &ZelDBRevision::SimOperatingSystem,
    &ZelDBRevision::SimPackage,
    &ZelDBRevision::SimPackageMap,
    &ZelDBRevision::PatchInfo,
    &ZelDBRevision::PatchUpdateAgentInfo,
    &ZelDBRevision::PatchSPVersion,
    &ZelDBRevision::PatchUpdatesInfo,
    &ZelDBRevision::PatchMultiCache,
    &ZelDBRevision::PatchINI,
    &ZelDBRevision::PatchUpdateOS,
    &ZelDBRevision::PatchCachePackageMap,
    &ZelDBRevision::PatchCacheUpdateMap,
    &ZelDBRevision::PatchUpdatePackageMap,
    &ZelDBRevision::PatchUPVersion,
    &ZelDBRevision::PatchCacheUpdatePackMap,
    &ZelDBRevision::PatchUpdatePackPatchesMap,
    &ZelDBRevision::PatchUAPackageConfig,
    &ZelDBRevision::PatchUAStatus,
    &ZelDBRevision::SimOEM,
    &ZelDBRevision::SimMiniBrand,
    &ZelDBRevision::SimOEMProp,
    &ZelDBRevision::SimApptypeGroupIDMap,
    &ZelDBRevision::SimAppTypeDependency,
    &ZelDBRevision::SimApptypeProp,
    &ZelDBRevision::SimInstalledPackages,
    &ZelDBRevision::SimInstalledPackagesHistory,
    &ZelDBRevision::PatchApplianceOS,
    &ZelDBRevision::SimPackageDependency,
    &ZelDBRevision::SimXMLRequest,
    &ZelDBRevision::SimInstalledThirdPartyCU,
    &ZelDBRevision::PatchUpdateAgentPackageInfo,
    &ZelDBRevision::PatchInstallHistory,
    &ZelDBRevision::FtpServicePackInfo,
    &ZelDBRevision::PatchUAContentConfig,
    &ZelDBRevision::PatchClientStatus,
    &ZelDBRevision::SimDeprecatedOS,
    &ZelDBRevision::SqlVersion,
    &ZelDBRevision::SqlServer,
    &ZelDBRevision::SqlDatabase,
    &ZelDBRevision::SqlFileGroup,
    &ZelDBRevision::SqlFile,
    &ZelDBRevision::SqlBackupSet,
    &ZelDBRevision::SqlLSNs,
    &ZelDBRevision::SqlArchiveSet,
    &ZelDBRevision::SqlBackupFile,
    &ZelDBRevision::SqlRestoreTask,
    &ZelDBRevision::SqlRestoreData,
    &ZelDBRevision::SqlFileRename,
    &ZelDBRevision::SqlFileSubClient,
    &ZelDBRevision::SqlFileSubClientGroup,
    &ZelDBRevision::SqlLogMarkNames,
    &ZelDBRevision::SqlDbBackupInfo,
    &ZelDBRevision::SqlFileBackupInfo,
    &ZelDBRevision::SqlArchiveInfo,
    &ZelDBRevision::SqlLogMarks,
    &ZelDBRevision::SqlNames,
    &ZelDBRevision::SqlNames2,
    &ZelDBRevision::SqlAnalysisDbBackupInfo,
    &ZelDBRevision::SqlAnalysisFileBackupInfo,
    &ZelDBRevision::SqlAnalysisArchiveInfo,
    &ZelDBRevision::SqlAnalysisRemotePartitionInfo,
    &ZelDBRevision::SqlACLInfo,
    &ZelDBRevision::OraclePluggableDBs,
    &ZelDBRevision::OracleTableSpaces,
    &ZelDBRevision::OracleDataFiles,
    &ZelDBRevision::OracleObjects,
    &ZelDBRevision::SybArchFileInfo,
    &ZelDBRevision::SybTransLog,
    &ZelDBRevision::SybSystemDevices,
    &ZelDBRevision::SybSystemUsages,
    &ZelDBRevision::DbRestoreOptions,
    &ZelDBRevision::DbRestoreTasks,
    &ZelDBRevision::VobCommands,
    &ZelDBRevision::VobCommandOSMapping,
    &ZelDBRevision::ZelRegistryKeys,
    &ZelDBRevision::EdcJobIdMap,
    &ZelDBRevision::EdcClientNameMap,
    &ZelDBRevision::EdcServerTypeInfo,
    &ZelDBRevision::VobEDCCounters,
    &ZelDBRevision::RKMMergeEntityMap,
    &ZelDBRevision::RKMEntitiesCaptured,
    &ZelDBRevision::RptActivityStat,
    &ZelDBRevision::RptClientGroupQuotaUsage,
    &ZelDBRevision::RptSLA,
    &ZelDBRevision::RptSLAHistory,
    &ZelDBRevision::RptSurveyLog,
    &ZelDBRevision::RptTileCategories,
    &ZelDBRevision::RptTiles,
    &ZelDBRevision::RuxCMDMonikers,
    &ZelDBRevision::GRC_RanVikProp,
    &ZelDBRevision::CloudMonitoringService,
    &ZelDBRevision::GRC_SubclientTrackingInfo,
    &ZelDBRevision::GRC_SubclientTrackingStats,
    &ZelDBRevision::APP_InvalidGUID,
    &ZelDBRevision::ProfileCustomerInfo,
    &ZelDBRevision::ProfileCustomerContact,
    &ZelDBRevision::ProfileCustomerTouch,
    &ZelDBRevision::ProfileTaskInfo,
    &ZelDBRevision::ProfileTaskAssociation,
    &ZelDBRevision::ProfileFolderPath,
    &ZelDBRevision::ProfileContractDates,
    &ZelDBRevision::ProfileStatusNote,
    &ZelDBRevision::ProfileMailingInfo,
    &ZelDBRevision::ProfileCustomerProp,
    &ZelDBRevision::ProfileTaskProp,
    &ZelDBRevision::ProfileCustomerTouchProp,
    &ZelDBRevision::HXDBfragmentationInfo,
    &ZelDBRevision::HXDBIndexMaintOps,
    &ZelDBRevision::ANaction,
    &ZelDBRevision::ANalert,
    &ZelDBRevision::ANalertaction,
    &ZelDBRevision::ANalertassociation,
    &ZelDBRevision::ANexceptions,
    &ZelDBRevision::ANformat,
    &ZelDBRevision::ANextMsg,
    &ZelDBRevision::ANextParam,
    &ZelDBRevision::NTDetectedAlerts,
    &ZelDBRevision::NTDauxCopyDataVer,
    &ZelDBRevision::NTDclntAgentMAConfig,
    &ZelDBRevision::NTDranvikConfig,
    &ZelDBRevision::NTDdataAgingER,
    &ZelDBRevision::NTDdpDr,
    &ZelDBRevision::NTDAdminJobInfo,
    &ZelDBRevision::NTDftpDistToClnt,
    &ZelDBRevision::NTDlibConfig,
    &ZelDBRevision::NTDlibraryMang,
    &ZelDBRevision::NTDmediaInvSchedExport,
    &ZelDBRevision::NTDschedConfig,
    &ZelDBRevision::NTDspConfig,
    &ZelDBRevision::NTDbexalTracker,
    &ZelDBRevision::NTDsrmAdvisory,
    &ZelDBRevision::NTDsrmReport,
    &ZelDBRevision::NTDparams,
    &ZelDBRevision::NTDMsgParam,
    &ZelDBRevision::NTDTrace,
    &ZelDBRevision::NTcategory,
    &ZelDBRevision::NTAlertType,
    &ZelDBRevision::NTnotificationRule,
    &ZelDBRevision::NTcriteria,
    &ZelDBRevision::NTAdvisoryMsg,
    &ZelDBRevision::NTAvailCriteria,
    &ZelDBRevision::NTSelCriteria,
    &ZelDBRevision::NTSelCriteriaParams,
    &ZelDBRevision::NTnotificationGroups,
    &ZelDBRevision::NTnotificationExternalGroups,
    &ZelDBRevision::NTnotificationUsers,
    &ZelDBRevision::NTmessageTokensForAlert,
    &ZelDBRevision::NTnotificationTemplate,
    &ZelDBRevision::NTnotificationAction,
    &ZelDBRevision::ANalertNewAlertAssoc,
    &ZelDBRevision::NTmessageFormat,
    &ZelDBRevision::NTmessages,
    &ZelDBRevision::NTalertNodeTypeMap,
    &ZelDBRevision::NTSpoolQueue,
    &ZelDBRevision::NTmessageHistory,
    &ZelDBRevision::NTmessageTracking,
    &ZelDBRevision::ANalertassociationTemp,
    &ZelDBRevision::NTattachedFiles,
    &ZelDBRevision::NTRomsQueue,
    &ZelDBRevision::NTnotificationNonYelvaneUsers,
    &ZelDBRevision::NTLMalert,
    &ZelDBRevision::NTDEventMonitoring,
    &ZelDBRevision::NTDurnixEventCriteria,
    &ZelDBRevision::NTRuleTokenOrdering,
    &ZelDBRevision::NTLiveFeedsMessageHistory,
    &ZelDBRevision::NTLiveFeedsStatus,
    &ZelDBRevision::NTAlertSubScriptions,
    &ZelDBRevision::NTDWorkflow,
    &ZelDBRevision::NTStickyAlertsConfig,
    &ZelDBRevision::NTQueryList,
    &ZelDBRevision::NTDQueryResults,
    &ZelDBRevision::NTNotificationQueryMapping,
    &ZelDBRevision::NTQueryColumnList,
    &ZelDBRevision::NTAvailCriteriaSeverity,
    &ZelDBRevision::NTNotificationsForCI,
    &ZelDBRevision::NTnotificationProp,
    &ZelDBRevision::NTDBDetectedAlert,
    &ZelDBRevision::NTUserConfig,
    &ZelDBRevision::NTUserGroupConfig,
    &ZelDBRevision::NTAlertTokenToUrlConverter,
    &ZelDBRevision::DM2DocCategory,
    &ZelDBRevision::DM2Container,
    &ZelDBRevision::DM2DocTags,
    &ZelDBRevision::DM2DocTagsValues,
    &ZelDBRevision::DM2DocStates,
    &ZelDBRevision::DM2CompliancePolicy,
    &ZelDBRevision::DM2CompliancePolicyAudit,
    &ZelDBRevision::DM2RecordCenter,
    &ZelDBRevision::DM2RecordCenterConnector,
    &ZelDBRevision::DM2SearchServerCoreInfo,
    &ZelDBRevision::DM2SearchServerHealthInfo,
    &ZelDBRevision::DM2CaseInfo,
    &ZelDBRevision::WARegisteredSite,
    &ZelDBRevision::WAUrls,
    &ZelDBRevision::WARegisteredSitePermission,
    &ZelDBRevision::DM2Cloud,
    &ZelDBRevision::DM2CloudRoleMaster,
    &ZelDBRevision::DM2CloudCoreRole,
    &ZelDBRevision::ZelEvents_Response,
    &ZelDBRevision::SEConnectionProperty,
    &ZelDBRevision::SECollectionInfo,
    &ZelDBRevision::SEProperty,
    &ZelDBRevision::SEDataSource,
    &ZelDBRevision::SEDataSourceProperty,
    &ZelDBRevision::SEDataSourceSchedule,
    &ZelDBRevision::DM2SearchEngineCloudMapping,
    &ZelDBRevision::SESearchView,
    &ZelDBRevision::SEDataSourceType,
    &ZelDBRevision::SEDataSourceTypePropertyMap,
    &ZelDBRevision::DCSolrConfigInfo,
    &ZelDBRevision::SearchMonikerInfo,
    &ZelDBRevision::SETemplate,
    &ZelDBRevision::SEDataSourceRoute,
    &ZelDBRevision::SEIndexServerNodeStats,
    &ZelDBRevision::SEIndexServerNodeStatsProp,
    &ZelDBRevision::ArchGroupCopyCoreHistory,
    &ZelDBRevision::ArchGroupCoreHistory,
    &ZelDBRevision::JMMAPipeLineHistory,
    &ZelDBRevision::APP_RanVikProp,
    &ZelDBRevision::UserToTagXML,
    &ZelDBRevision::RssChannel,
    &ZelDBRevision::RssItem,
    &ZelDBRevision::APP_VMDataCenter,
    &ZelDBRevision::APP_VMHost,
    &ZelDBRevision::APP_VM,
    &ZelDBRevision::APP_VMDataCenterMap,
    &ZelDBRevision::APP_VMDataStore,
    &ZelDBRevision::VMHostToDataStores,
    &ZelDBRevision::App_VmSnapShot,
    &ZelDBRevision::App_VmAllocationPolicy,
    &ZelDBRevision::App_VMAllocationPolicyProp,
    &ZelDBRevision::App_VMKeyPairs,
    &ZelDBRevision::App_VMSecurityGroups,
    &ZelDBRevision::App_VMInstanceTypes,
    &ZelDBRevision::APP_VMToDataStores,
    &ZelDBRevision::APP_VMVolumes,
    &ZelDBRevision::App_SCGUserProperty,
    &ZelDBRevision::App_SCGRule,
    &ZelDBRevision::App_SCGEnumTypes,
    &ZelDBRevision::App_SCGClientGroupDependency,
    &ZelDBRevision::App_SCGClientGroupRefreshed,
    &ZelDBRevision::App_SCGDynamicEnumInfo,
    &ZelDBRevision::WF_SchemaLocation,
    &ZelDBRevision::WF_Schema,
    &ZelDBRevision::WF_Utility,
    &ZelDBRevision::WF_Activity,
    &ZelDBRevision::WF_ActivitySet,
    &ZelDBRevision::WF_ActivityGroup,
    &ZelDBRevision::WF_Definition,
    &ZelDBRevision::TM_AssocWorkFlowEntity,
    &ZelDBRevision::WF_DefinitionHistory,
    &ZelDBRevision::WF_Deploy,
    &ZelDBRevision::WF_Interaction,
    &ZelDBRevision::WF_InteractionUsers,
    &ZelDBRevision::WF_Lock,
    &ZelDBRevision::App_SyncCloudFolder,
    &ZelDBRevision::App_ShareUserSubscriptionMap,
    &ZelDBRevision::App_SyncCloudConfig,
    &ZelDBRevision::App_SyncCloudStats,
    &ZelDBRevision::App_SharingUserInfo,
    &ZelDBRevision::APP_VSAReplication,
    &ZelDBRevision::APP_VSAReplicationProp,
    &ZelDBRevision::APP_LiveSyncReplication,
    &ZelDBRevision::BlrDisk,
    &ZelDBRevision::BlrPairProperties,
    &ZelDBRevision::BlrBootVM,
    &ZelDBRevision::BlrBootDisk,
    &ZelDBRevision::BlrParentAppMap,
    &ZelDBRevision::App_SmartFolder,
    &ZelDBRevision::App_SmartFolderProperty,
    &ZelDBRevision::App_SmartFolderUserProperty,
    &ZelDBRevision::APP_SmartFolderAssoc,
    &ZelDBRevision::App_SmartFolderDynamicEnumInfo,
    &ZelDBRevision::DCReference,
    &ZelDBRevision::DCVendor,
    &ZelDBRevision::DCRecutNumber,
    &ZelDBRevision::DCDownloadType,
    &ZelDBRevision::DCProductVersion,
    &ZelDBRevision::DCPlatform,
    &ZelDBRevision::DCCategory,
    &ZelDBRevision::DCSubCategory,
    &ZelDBRevision::DCPackageRepository,
    &ZelDBRevision::DCProduct,
    &ZelDBRevision::DCPackage,
    &ZelDBRevision::DCPackagePlatform,
    &ZelDBRevision::DCPackageVisibility,
    &ZelDBRevision::DCEntityProperty,
    &ZelDBRevision::DCStoreItemCache,
    &ZelDBRevision::Store_App,
    &ZelDBRevision::Store_Component,
    &ZelDBRevision::Store_AppComponentAssoc,
    &ZelDBRevision::SRFiler,
    &ZelDBRevision::SRInfo,
    &ZelDBRevision::SRProperties,
    &ZelDBRevision::App_IndexDBInfo,
    &ZelDBRevision::App_IndexCheckpointInfo,
    &ZelDBRevision::ArchIndexingAgedTemp,
    &ZelDBRevision::ArchIndexingAged,
    &ZelDBRevision::IdxDbState,
    &ZelDBRevision::IdxServerLoad,
    &ZelDBRevision::IdxServerMigrations,
    &ZelDBRevision::IdxCacheStats,
    &ZelDBRevision::DeDupPerformanaceAnomaly,
    &ZelDBRevision::IdxV2AppTypes,
    &ZelDBRevision::MorvaneDatastoreProp,
    &ZelDBRevision::MMResource,
    &ZelDBRevision::MMResourceToJob,
    &ZelDBRevision::RMLogger,
    &ZelDBRevision::RMReservationRequest,
    &ZelDBRevision::RMDataPathView,
    &ZelDBRevision::RMJobControl,
    &ZelDBRevision::RMReleaseRequest,
    &ZelDBRevision::RMReservations,
    &ZelDBRevision::BlrPairStats,
};

}  // namespace

// The 32-bit sum of every table's revision check; it wraps modulo 2^32.
int dbChkRevTbl() {
  std::uint32_t sum = 0;
  for (Check check : kTables) {
    sum += static_cast<std::uint32_t>(check());
  }
  return static_cast<int>(sum);
}
