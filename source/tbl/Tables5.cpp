// Generated from schema/33-virtualization.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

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
