// Generated from schema/06-agent-data.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

#include "Db/Tbl/APP_ScReplicationPair"
#include "Db/Tbl/APP_RefCopyRefTime"
#include "Db/Tbl/APP_ZIPWorkFlowName"
#include "Db/Tbl/APP_ZIPWorkFlow"
#include "Db/Tbl/APP_OracleRacInstance"
#include "Db/Tbl/AddInSessionInfo"
#include "Db/Tbl/APP_MailBoxDelegates"
#include "Db/Tbl/APP_MailBoxUsages"
#include "Db/Tbl/App_Sites"
#include "Db/Tbl/APP_InstanceMappingDistributedIDA"
#include "Db/Tbl/APP_GreenPlumAssociation"
#include "Db/Tbl/APP_HadoopAssociation"
#include "Db/Tbl/APP_CassandraNodeProps"
#include "Db/Tbl/APP_MongoDbAssociation"
#include "Db/Tbl/APP_RDSSubclientContentMap"
#include "Db/Tbl/APP_MaskingPolicy"
#include "Db/Tbl/APP_LiveBrowseRecoveryPoints"
#include "Db/Tbl/APP_DCvolInfo"
#include "Db/Tbl/APP_FSDM_Worklist"
#include "Db/Tbl/App_KorlinDriveAssociation"
#include "Db/Tbl/APP_WemblaExportProps"
#include "Db/Tbl/APP_WemblaVSAExportProps"

DBPLATFORM_TABLE(APP_ScReplicationPair)
DBPLATFORM_TABLE(APP_RefCopyRefTime)
DBPLATFORM_TABLE(APP_ZIPWorkFlowName)
DBPLATFORM_TABLE(APP_ZIPWorkFlow)
DBPLATFORM_TABLE(APP_OracleRacInstance)
DBPLATFORM_TABLE(AddInSessionInfo)
DBPLATFORM_TABLE(APP_MailBoxDelegates)
DBPLATFORM_TABLE(APP_MailBoxUsages)
DBPLATFORM_TABLE(App_Sites)
DBPLATFORM_TABLE(APP_InstanceMappingDistributedIDA)
DBPLATFORM_TABLE(APP_GreenPlumAssociation)
DBPLATFORM_TABLE(APP_HadoopAssociation)
DBPLATFORM_TABLE(APP_CassandraNodeProps)
DBPLATFORM_TABLE(APP_MongoDbAssociation)
DBPLATFORM_TABLE(APP_RDSSubclientContentMap)
DBPLATFORM_TABLE(APP_MaskingPolicy)
DBPLATFORM_TABLE(APP_LiveBrowseRecoveryPoints)
DBPLATFORM_TABLE(APP_DCvolInfo)
DBPLATFORM_TABLE(APP_FSDM_Worklist)
DBPLATFORM_TABLE(App_KorlinDriveAssociation)
DBPLATFORM_TABLE(APP_WemblaExportProps)
DBPLATFORM_TABLE(APP_WemblaVSAExportProps)
