#pragma once
// The least a sale's accounting entry needs in a test company: the accounting type of the invoice,
// its sub-journal and the accounts of the sale's motive (services, goods, others and the VAT).
//
//   configurarAsientoVenta(db);   // then a save that books its entry finds its accounts

#include "db/db_dll.h"

#include <QString>

inline void configurarAsientoVenta(DB_Dll &db)
{
    for (const char *sql : {
             "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'EQU_FC', 'FC')",
             "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VTA', 'Ventas')",
             "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTA')",
             "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, DFI_IVARI) "
             "VALUES ('   1', '   1', 'SRV', 'REP', 'OTR', 'IVA')",
             "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('IVA', 'IVA')",
         })
        db.gCnn().Execute(QString::fromUtf8(sql));
}
