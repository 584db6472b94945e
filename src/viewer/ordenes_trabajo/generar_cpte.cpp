#include "viewer/ordenes_trabajo/generar_cpte.h"

#include "db/db_dll.h"
#include "db/sp_creacpte_desdeotro.h"
#include "platform/errorvb.h"
#include "platform/textos.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"

#include <QRegularExpression>

namespace Visor {

namespace {

// Digits only, at most maximo of them.
bool digitosHasta(const QString &t, int maximo)
{
    return t.size() <= maximo && Textos::todoDigitos(t);
}

// The identifier a row's linked-document column names, else the reception's own.
QString vinculado(const QString &columna, const QString &propio)
{
    return columna.trimmed().size() > 5 ? columna.mid(3) : propio;
}

// The message naming the first box that does not hold its part; empty when all do.
QString errorCajas(const QString &sucursal, const QString &numero, const QString &letra,
                   const QString &documento)
{
    if (!digitosHasta(sucursal, 4))
        return QStringLiteral("El punto de venta %1 debe tener de 1 a 4 dígitos.").arg(documento);
    if (!digitosHasta(numero, 8))
        return QStringLiteral("El número %1 debe tener de 1 a 8 dígitos.").arg(documento);
    if (letra.size() != 1 || !letra.at(0).isLetter())
        return QStringLiteral("La letra %1 debe ser una letra.").arg(documento);
    return {};
}

enum class Resultado { Hecho, OtraCuenta };

// One ticked document: looked up, made when missing and linked, in one transaction. The column of the
// reception and of the document that names it is NROORDENDETRABAJO for the work order, PRVENTA for
// the quote.
Resultado generarUno(const QString &tc, const QString &columna, const QString &NroRec, const QString &Nro,
                     const QString &Cuenta)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Connection &cn = db.gCnn();
    ADODB::Transaccion tx(cn);
    bool existe = false;
    {
        ADODB::Recordset rs;
        rs.Open(
            QStringLiteral("SELECT Cuenta, FECHA, NOMBRE FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
            cn, QList<Valor>{Valor(tc), Valor(Nro)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        if (!rs.Eof()) {
            existe = true;
            const QString cuenta = rs.Fields(QStringLiteral("Cuenta")).Value().textoNoNulo();
            if (cuenta.trimmed() != Cuenta.trimmed()) {
                const QString texto = QStringLiteral("El comprobante ") + tc + u' ' + Nro +
                                      QStringLiteral(" ya existe, Fecha: ") +
                                      rs.Fields(QStringLiteral("FECHA")).Value().textoNoNulo() + u' ' +
                                      cuenta + u' ' +
                                      rs.Fields(QStringLiteral("NOMBRE")).Value().textoNoNulo();
                rs.Close();
                tx.commit();
                Dialogos::MsgBox(texto, vbInformation, QStringLiteral("Atencion"));
                return Resultado::OtraCuenta;
            }
        }
    }
    if (!existe)
        SP_CreaCpte_DesdeOtro(cn, QStringLiteral("REC"), NroRec, tc, Nro);
    cn.Execute(
        QStringLiteral("UPDATE V_MV_CPTE SET %1 = ? WHERE TC = 'REC' AND IDCOMPROBANTE = ?").arg(columna),
        QList<Valor>{Valor(Nro), Valor(NroRec)});
    cn.Execute(
        QStringLiteral("UPDATE V_MV_CPTE SET %1 = ?, TCORIGEN = 'REC', COMPROBANTEORIGEN = ? WHERE TC = ? "
                       "AND IDCOMPROBANTE = ?")
            .arg(columna),
        QList<Valor>{Valor(Nro), Valor(NroRec), Valor(tc), Valor(Nro)});
    tx.commit();
    return Resultado::Hecho;
}

} // namespace

bool EsIdentificadorCpte(const QString &id)
{
    static const QRegularExpression forma(QStringLiteral("^[0-9]{12}[A-Za-z]$"));
    return forma.match(id).hasMatch();
}

PropuestaGenerar ProponerGenerar(const QString &nroCpte, const QString &nroCpte1, const QString &nroCpte2,
                                 const QString &cuenta)
{
    return {nroCpte, vinculado(nroCpte1, nroCpte), vinculado(nroCpte2, nroCpte), cuenta.trimmed()};
}

CajasGenerar CajasDe(const QString &NroOT, const QString &NroPres)
{
    CajasGenerar c;
    c.SUCURSAL = NroOT.left(4);
    c.NUMERO = NroOT.mid(4, 8);
    c.LETRA = NroOT.mid(12, 1);
    c.SUCURSALp = NroPres.left(4);
    c.NUMEROp = NroPres.mid(4, 8);
    c.LETRAp = NroPres.mid(12, 1);
    return c;
}

QString RellenarCeros(const QString &texto, int digitos)
{
    const QString t = texto.trimmed();
    if (!digitosHasta(t, digitos))
        return texto;
    return t.rightJustified(digitos, u'0');
}

bool GenerarDesdeRecepcion(const QString &NroRec, const QString &Cuenta, CajasGenerar &c, PropuestaGenerar &p,
                           const std::function<void(const QString &)> &progreso)
{
    if (!c.ot && !c.pr) {
        Dialogos::MsgBox(QString::fromLatin1(MensajeSinSeleccion), vbOKOnly);
        return false;
    }
    c.SUCURSAL = RellenarCeros(c.SUCURSAL, 4);
    c.NUMERO = RellenarCeros(c.NUMERO, 8);
    c.SUCURSALp = RellenarCeros(c.SUCURSALp, 4);
    c.NUMEROp = RellenarCeros(c.NUMEROp, 8);
    p.NroOT = c.SUCURSAL + c.NUMERO + c.LETRA;
    p.NroPres = c.SUCURSALp + c.NUMEROp + c.LETRAp;
    QString error;
    if (!EsIdentificadorCpte(NroRec))
        error = QStringLiteral("La recepción %1 no tiene un número de comprobante válido.").arg(NroRec);
    if (error.isEmpty() && c.ot)
        error = errorCajas(c.SUCURSAL, c.NUMERO, c.LETRA, QStringLiteral("de la O. de Trabajo"));
    if (error.isEmpty() && c.pr)
        error = errorCajas(c.SUCURSALp, c.NUMEROp, c.LETRAp, QStringLiteral("del Presupuesto"));
    if (!error.isEmpty()) {
        Dialogos::MsgBox(error, vbInformation, QStringLiteral("Aviso"));
        return false;
    }
    struct Pedido {
        bool tildado;
        const char *tc;
        const char *columna;
        QString nro;
    };
    const Pedido pedidos[] = {{c.ot, "OT", "NROORDENDETRABAJO", p.NroOT}, {c.pr, "PR", "PRVENTA", p.NroPres}};
    for (const Pedido &d : pedidos) {
        if (!d.tildado)
            continue;
        const QString tc = QString::fromLatin1(d.tc);
        for (;;) {
            try {
                if (generarUno(tc, QString::fromLatin1(d.columna), NroRec, d.nro, Cuenta) ==
                    Resultado::OtraCuenta)
                    return false;
                progreso(QStringLiteral("Generado ") + tc + QStringLiteral(" de REC ") + NroRec);
            } catch (const ErrorVB &e) {
                // Rolled back already: Retry runs this document again, any other answer goes on.
                if (ModGlobal::ManejaError(e, QStringLiteral("cmdOK_Click")) == vbRetry)
                    continue;
            }
            break;
        }
    }
    progreso(QString::fromLatin1(MensajeFinalizado));
    return true;
}

} // namespace Visor
