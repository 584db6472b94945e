#pragma once
// The database engines the data access objects run on: SQLite, the embedded engine (one file per
// company database), and PostgreSQL, the server for several workstations. Kept apart from the SQL
// translator so that the data access objects' users do not depend on it.

namespace SqlDialecto {

enum class Motor { SQLite, PostgreSQL };

} // namespace SqlDialecto
