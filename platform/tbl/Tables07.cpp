// Generated from schema/07-storage-policies.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

#include "Db/Tbl/archGroup"
#include "Db/Tbl/archGroupCopy"
#include "Db/Tbl/archTask"
#include "Db/Tbl/archStream"
#include "Db/Tbl/archAgingRule"
#include "Db/Tbl/archAgingRuleExtended"
#include "Db/Tbl/archAppCopyAgingRule"
#include "Db/Tbl/archAppCopyAgingRuleExtended"
#include "Db/Tbl/archSelectiveCopy"
#include "Db/Tbl/archCopyMediaRefreshProp"
#include "Db/Tbl/archMaterializeSnapshotProp"
#include "Db/Tbl/ArchDeferredCatalogProp"
#include "Db/Tbl/archGroupMiningProp"
#include "Db/Tbl/ArchGroupCopyCoreHistory"
#include "Db/Tbl/ArchGroupCoreHistory"
#include "Db/Tbl/JMMAPipeLineHistory"
#include "Db/Tbl/archGroupToApp"
#include "Db/Tbl/archCopyToApp"
#include "Db/Tbl/archCopyToGlobalPolicy"
#include "Db/Tbl/archSubclientCopyDDBMap"
#include "Db/Tbl/archCopySIDBStore"
#include "Db/Tbl/ArchCopyAppRegionMap"
#include "Db/Tbl/ArchEncKeyProvider"
#include "Db/Tbl/ArchEncKeyProviderAssoc"
#include "Db/Tbl/ArchCopyEncProperties"
#include "Db/Tbl/ArchCompanyEncProperties"
#include "Db/Tbl/ArchMasterKeyToRevoke"
#include "Db/Tbl/ArchEncKeys"
#include "Db/Tbl/archFileSIDBKeys"

DBPLATFORM_TABLE(ArchGroup)
DBPLATFORM_TABLE(ArchGroupCopy)
DBPLATFORM_TABLE(ArchTask)
DBPLATFORM_TABLE(ArchStream)
DBPLATFORM_TABLE(ArchAgingRule)
DBPLATFORM_TABLE(ArchAgingRuleExtended)
DBPLATFORM_TABLE(ArchAppCopyAgingRule)
DBPLATFORM_TABLE(ArchAppCopyAgingRuleExtended)
DBPLATFORM_TABLE(ArchSelectiveCopy)
DBPLATFORM_TABLE(ArchCopyMediaRefreshProp)
DBPLATFORM_TABLE(ArchMaterializeSnapshotProp)
DBPLATFORM_TABLE(ArchDeferredCatalogProp)
DBPLATFORM_TABLE(ArchGroupMiningProp)
DBPLATFORM_TABLE(ArchGroupCopyCoreHistory)
DBPLATFORM_TABLE(ArchGroupCoreHistory)
DBPLATFORM_TABLE(JMMAPipeLineHistory)
DBPLATFORM_TABLE(ArchGroupToApp)
DBPLATFORM_TABLE(ArchCopyToApp)
DBPLATFORM_TABLE(ArchCopyToGlobalPolicy)
DBPLATFORM_TABLE(ArchSubclientCopyDDBMap)
DBPLATFORM_TABLE(ArchCopySIDBStore)
DBPLATFORM_TABLE(ArchCopyAppRegionMap)
DBPLATFORM_TABLE(ArchEncKeyProvider)
DBPLATFORM_TABLE(ArchEncKeyProviderAssoc)
DBPLATFORM_TABLE(ArchCopyEncProperties)
DBPLATFORM_TABLE(ArchCompanyEncProperties)
DBPLATFORM_TABLE(ArchMasterKeyToRevoke)
DBPLATFORM_TABLE(ArchEncKeys)
DBPLATFORM_TABLE(ArchFileSIDBKeys)
