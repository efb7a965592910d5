// Generated from schema/33-virtualization.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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
