// A second workstation for the mutual-aid entry tests: it opens the program's database object on
// the connection string in KD_HIJO_CADENA and books mutual-aid entries as the save's storing pass
// does, each in its own transaction, telling the test one line at a time on its standard output:
//   fallo <text>                an entry that failed
//   listo <booked> <failed>     the end
//
//   kd_hijo_mutuales asientos <cantidad>
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/ui/dialogos.h"
#include "sales/escritura/asiento_mutuales.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

namespace {

using namespace Ventas;

// One mutual-aid entry of this workstation; the error, empty when it was committed.
QString asientoMutual(DocumentoMutual &mutual)
{
    DocumentoVenta d;
    d.encabezado.fecha = QDate(2026, 12, 10);
    d.numero = {QStringLiteral("0009"), QStringLiteral("00000001"), QStringLiteral("A")};
    const EntradaAsientoMutuales e{d,         Moneda(100),         2026, QStringLiteral("   1"),
                                   Moneda(1), QStringLiteral("FC")};
    DB_Dll &db = gDB_Dll();
    ADODB::Connection &cn = db.gCnn();
    cn.BeginTrans();
    ADODB::Guion lista{ADODB::Sentencia{}};
    if (const auto p = GeneraAsientoMutuales(e, mutual, lista, db)) {
        cn.RollbackTrans();
        return p->mensaje;
    }
    for (const ADODB::Sentencia &s : lista) {
        if (s.texto.trimmed().isEmpty())
            continue;
        long n = 0;
        db.EjecutaSentencia(s, n);
        if (cn.Errors().Count() > 0) {
            const QString error = cn.Errors().Item(0).Description;
            cn.RollbackTrans();
            return error;
        }
    }
    cn.CommitTrans();
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    sesionSegundoPuesto();
    ModGlobal::InstalaLectorAjustes();
    DocumentoMutual mutual;
    return grabarEnSerie(args, QStringLiteral("asientos"),
                         QStringLiteral("uso: kd_hijo_mutuales asientos <cantidad>"),
                         [&mutual](int) { return asientoMutual(mutual); });
}
