// Makes the library carry the weak virtual tables and type information of every column value
// class, including those the optimiser would otherwise leave out, so that every user of the
// column values shares the library's.
#include <string>

#include "Db/ZelDBDataType.h"

template class ZelDBPrimitiveType<int, &ZelDB_int_format, 1>;
template class ZelDBPrimitiveType<float, &ZelDB_float_format, 2>;
template class ZelDBPrimitiveType<long long, &ZelDB___int64_format, 4>;
template class ZelDBCompositeType<ZelTIMESTAMP_STRUCT, 5>;
template class ZelDBCompositeType<std::string, 6>;
