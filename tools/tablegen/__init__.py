"""The table generator (tools/gen_tables.py): names (what a table or column cannot be called),
model (the catalogue's structures, paths and layout), catalogue (reading and validation), emit
(the generated files' texts) and write (putting them in place)."""
