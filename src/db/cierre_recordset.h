#pragma once
// Closes a recordset on every way out of the scope that opened it, through the data layer
// (DB_Dll::CierraRecordset: a closed one is left alone, a failure to close goes to its handler).
//
//   ADODB::Recordset rs;
//   CierreRecordset cierre(rs);
//   db.AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
//   if (rs.Eof())
//       return;   // closed here as on every other way out

#include "db/db_dll.h"

class CierreRecordset {
public:
    explicit CierreRecordset(ADODB::Recordset &rs, DB_Dll &db = gDB_Dll()) : m_db(db), m_rs(rs) {}
    ~CierreRecordset() { m_db.CierraRecordset(m_rs); }
    CierreRecordset(const CierreRecordset &) = delete;
    CierreRecordset &operator=(const CierreRecordset &) = delete;

private:
    DB_Dll &m_db;
    ADODB::Recordset &m_rs;
};
