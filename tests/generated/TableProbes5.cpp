// Generated from schema/33-virtualization.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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

// The bindings are not standard-layout; their single base makes offsetof well defined.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// clang-format off
static const TableProbes probes{{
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
}};
// clang-format on
