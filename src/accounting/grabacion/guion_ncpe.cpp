// The accounting script of a pending supplier note (FrmAsientoNDPRoNCPE.ActualizarDatos): one entry
// line per filled line of the form, the note's application to the document it arose from, and the
// hold or release of the origin's lines. Nothing runs here: the sales save numbers the note and runs
// the script in its own transaction. Values are bound by their columns' types.
#include "accounting/formulario/frmasientondproncpe.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/contabilidad/modglobal_ejercicio.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/scripts.h"

namespace Contabilidad {

namespace {

// Eight characters, the width of the number piece cut from Cpte_O, so a new note's IdComprobante
// keeps its 4 + 8 + 1 layout before it has a number.
const QString MarcaNumero = QStringLiteral("@NNNNNN@");
// Bound as the entry number in a new note's lines; in change mode they carry numeroAsiento
// instead.
const QString MarcaAsiento = QStringLiteral("@AAAAAA@");

// The business unit as the opener hands it: an SQL text literal or the word Null; a plain code is
// taken as it is. The code right-aligned in four characters, or NULL.
Valor unidadDe(const QString &UnegFac)
{
    QString u = UnegFac.trimmed();
    if (u.isEmpty() || u.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0)
        return Valor::Null();
    // The size test keeps a lone apostrophe from passing as both quotes. The value is bound, not
    // written into the SQL, so the literal must lose its quotes and doubled apostrophes: '  12' is
    // cut down to 12 and then padded to four again.
    if (u.size() >= 2 && u.startsWith(u'\'') && u.endsWith(u'\''))
        u = u.mid(1, u.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return Valor(ToziJix2::CodigoFormateado(u.trimmed(), 4));
}

} // namespace

void FrmAsientoNDPRoNCPE::ActualizarDatos()
{
    ModGlobal::Trampa t(QStringLiteral("ACTUALIZAR DATOS"));
    ADODB::Guion lista{ADODB::Sentencia{}};
    const auto agregar = [&](ADODB::Sentencia s) { lista << std::move(s) << ADODB::Sentencia{}; };

    // The lambdas below capture these by reference and use what the steps have stored by the time
    // of the call. So linea must wait for the first step, and aplicacion for the step that sets
    // aplicado.
    QDate dia;
    QString suc, nro, letra, tipoReg, nombre;
    Moneda totalDebe, aplicado;
    std::int32_t numeroAsiento = 0;
    int secuencia = 0;
    const int estado = EstadoNuevo();
    // Read by position as branch, number and letter: 000100000123A gives 0001, 00000123 and A.
    const QString &O = Cpte_O;

    const auto linea = [&](int n, const QString &cuenta, const QString &lado, const Moneda &monto) {
        if (cuenta.trimmed().isEmpty() || monto == Moneda())
            return;
        ++secuencia;
        FilaSql f;
        f.valor("Fecha", Valor(dia));
        f.valor("FechaSubDiario", Valor(dia));
        f.valor("UNegocio", unidadDe(UnegFac));
        f.valor("MES_OPERATIVO", Valor(dia.month()));
        f.valor("[numero asiento]", mModificando ? Valor(numeroAsiento) : Valor(MarcaAsiento));
        f.valor("Cuenta", Valor(cuenta));
        f.valor("Secuencia", Valor(secuencia));
        f.valor("CabImporte", Valor(totalDebe));
        f.valor("[DEBE-HABER]", Valor(lado));
        f.valor("Importe", Valor(monto));
        f.valor("Periodo", Valor(int(Periodo.toInt())));
        f.valor("TC", Valor(TC));
        f.valor("Sucursal", Valor(suc));
        f.valor("Numero", Valor(nro));
        f.valor("Letra", Valor(letra));
        f.valor("Tipo_Reg", Valor(tipoReg));
        f.valor("Detalle", Valor(Texto(QStringLiteral("CONCEPTO")).trimmed()));
        f.valor("Moneda", Valor(QStringLiteral("   1")));
        f.valor("Cotizacion", Valor(1.0));
        f.valor("IdCajas", Valor(ToziJix2::CodigoFormateado(ModGlobal::gCaja.trimmed(), 4)));
        // Tests the form position, not the sequence, so skipped lines before it do not move this
        // value to another line.
        if (n == Lineas)
            f.valor("NroCAI", Valor(QStringLiteral("ESIVA")));
        f.valor("Tc_Origen", Valor(Tc_O));
        f.valor("Cpte_Origen", Valor(Cpte_O));
        f.valor("USUARIO_LOGEADO", Valor(ModGlobal::gUsuarioLogeado));
        f.valor("Fechahora_Grabacion", Valor(ModGlobal::FechaServidor()));
        if (secuencia == 1) {
            f.valor("CabCuenta", Valor(mCuentaProveedor));
            f.valor("CabNombre", Valor(nombre));
        }
        if (mModificando)
            f.valor("Estado", Valor(dpdEstadoNuevoListIndex));
        f.valor("LIVA_ALICIVA", Valor(ToziJix2::TextoAImporte(TasaIVA)));
        const QString motivo = Texto(QStringLiteral("Motivo")).trimmed();
        if (!motivo.isEmpty())
            f.valor("IdMotivo", Valor(ToziJix2::CodigoFormateado(motivo, 4)));
        agregar(f.insercion(QStringLiteral("MV_ASIENTOS")));
    };
    // Follows the order of the five parameters of the update in aplicacion; a change to one needs
    // the same change in the other.
    const QList<Valor> origen{Valor(Tc_O), Valor(O.mid(0, 4)), Valor(O.mid(4, 8)),
                              Valor(O.mid(12, 1).toUpper()), Valor(mCuentaProveedor)};
    const auto aplicacion = [&] {
        // A credit-side note gets no application row and, when new, also leaves the origin's
        // ESTADO alone.
        if (mDebeHaber.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
            return;
        // In change mode estadoOrigen sets the origin's ESTADO instead.
        if (!mModificando)
            lista << ADODB::Sentencia{
                QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = 1 WHERE TC = ? AND Sucursal = ? "
                               "AND Numero = ? AND Letra = ? AND CUENTA = ?"),
                origen};
        lista << ADODB::Sentencia{};
        // Padded with zeros, so 3 becomes 0003 and the composed IdComprobante has the layout of
        // Cpte_O.
        const QString sucursal = QStringLiteral("%1").arg(
            ToziJix2::TextoAEntero(Texto(QStringLiteral("SUCURSAL"))), 4, 10, QLatin1Char('0'));
        const QString numero = Texto(QStringLiteral("NUMERO"));
        const QString letraAp = Texto(QStringLiteral("LETRA")).trimmed().toUpper();
        FilaSql f;
        f.valor("Cuenta", Valor(mCuentaProveedor));
        f.valor("TC", Valor(TC));
        f.valor("Sucursal", Valor(sucursal));
        f.valor("Numero", Valor(numero));
        f.valor("Letra", Valor(letraAp));
        // For a new note the number is still the mark, which here sits inside a longer text such
        // as 0001@NNNNNN@A. Replacing it must reach parts of values, not just whole ones.
        f.valor("IdComprobante", Valor(sucursal + numero.trimmed() + letraAp));
        f.valor("Tco_Origen", Valor(Tc_O));
        f.valor("Sucursal_Origen", Valor(O.mid(0, 4)));
        f.valor("numero_Origen", Valor(O.mid(4, 8)));
        f.valor("Letra_Origen", Valor(O.mid(12, 1).toUpper()));
        f.valor("IDCOMPROBANTE_ORIGEN", Valor(O));
        f.valor("Importe", Valor(aplicado));
        agregar(f.insercion(QStringLiteral("MV_APLICACION")));
    };
    // The calls below pass 0 or 1, so the state is written into the text and the rest is bound.
    // Rows are matched by CabCuenta, while aplicacion matches by CUENTA, so the two updates can
    // touch different lines of one document.
    const auto estadoOrigen = [&](int valor) {
        lista << ADODB::Sentencia{
            QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO=%1 WHERE tc=? and sucursal=? and "
                           "numero=? and letra=? and CabCuenta = ?")
                .arg(valor),
            {Valor(Tc_O), Valor(O.left(4)), Valor(O.mid(4, 8)), Valor(O.right(1)), Valor(mCuentaProveedor)}};
    };

    const bool hecho = t.paso([&] {
        // Must come before NUMERO is read below, because nro, and through it the entry lines, take
        // the mark from the box.
        if (!mModificando)
            PonerTexto(Indice(QStringLiteral("NUMERO")), MarcaNumero);
        const QString fecha = Texto(QStringLiteral("FECHA"));
        const auto f = Regional::leerFecha(fecha);
        if (!f)
            throw ErrorVB(ErroresVB::TypeMismatch, QStringLiteral("La Fecha Ingresada no es válida!!!"));
        dia = f->date();
        suc = Texto(QStringLiteral("SUCURSAL")).trimmed();
        nro = Texto(QStringLiteral("NUMERO")).trimmed();
        letra = Texto(QStringLiteral("LETRA")).trimmed();
        Periodo = QString::number(ModGlobal::ObtienePeriodoEjercicio(fecha));
        Suc = suc;
        Nro = nro;
        Letra = letra;
        Mes = QString::number(dia.month());
        totalDebe = importe(LblTotalDebe);
        auto rs = gDB_Dll().gCnn().Execute(
            QStringLiteral("SELECT RAZON_SOCIAL FROM VT_PROVEEDORES WHERE LTRIM(RTRIM(CODIGO)) = ?"),
            {Valor(mCuentaProveedor.trimmed())});
        nombre = rs && !rs->Eof() ? ToziJix2::ValorNoNulo(rs->Fields(0).Value()).textoNoNulo() : QString();
    });
    // A failed step and an abandoned run are told apart; only an abandoned one stops here.
    if (!hecho && t.abandonada()) {
        mHayError = true;
        return;
    }
    tipoReg = ast::ObtieneTipoRegCont(TC);
    if (tipoReg.trimmed().isEmpty()) {
        Dialogos::MsgBox(
            QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto "
                           "desde configuración y vuelva a intentarlo"),
            vbCritical + vbOKOnly, QStringLiteral("Atención!!!"));
        mHayError = true;
        return;
    }
    t.paso([&] {
        // A number already in AstNumero is kept. Otherwise, if the call returns 40, the entry is
        // 42. Asiento then gets one leading space, which a negative number would not.
        numeroAsiento = AstNumero.trimmed().isEmpty()
                            ? ast::ValidaTCRegistraciones(dia.month(), Periodo, tipoReg) + 2
                            : std::int32_t(ToziJix2::TextoAEntero(AstNumero));
        Asiento = QString::number(numeroAsiento);
        if (numeroAsiento >= 0)
            Asiento.prepend(u' ');
    });
    // Change mode replaces the stored note: its lines and its application row go first.
    t.paso([&] {
        if (!mModificando)
            return;
        // The new lines carry these same four values, so deletions placed after the inserts would
        // remove them too.
        const QList<Valor> clave{Valor(TC), Valor(suc), Valor(nro), Valor(letra)};
        lista << ADODB::Sentencia{
            QStringLiteral(
                "DELETE FROM MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
            clave};
        lista << ADODB::Sentencia{
            QStringLiteral(
                "DELETE FROM MV_APLICACION WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
            clave};
    });
    t.paso([&] {
        const bool debe = mDebeHaber.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
        // Any side other than D reads the credit box.
        const Moneda monto = importe(Texto(debe ? QStringLiteral("1D") : QStringLiteral("1H")));
        // The application carries line 1's amount when line 1 is written.
        aplicado = Texto(QStringLiteral("1")).trimmed().isEmpty() ? Moneda() : monto;
        linea(1, Texto(QStringLiteral("1")), mDebeHaber, monto);
    });
    for (int n = 2; n <= Lineas && !t.abandonada(); ++n)
        t.paso([&] {
            const QString l = QString::number(n);
            const QString cuenta = Texto(l);
            // Called at once rather than added to the list, and also for lines whose account or
            // amount is empty.
            ModGlobal::GrabaDfg(QStringLiteral("NCPE_") + l, Valor(cuenta.trimmed()));
            const Moneda debe = importe(Texto(l + u'D').trimmed());
            // Debit wins when both boxes are filled: with 100 in debit and 50 in credit, one D
            // line of 100 is written.
            if (debe != Moneda())
                linea(n, cuenta, QStringLiteral("D"), debe);
            else
                linea(n, cuenta, QStringLiteral("H"), importe(Texto(l + u'H')));
        });
    // The application once per save: in change mode with state 3 the release step gives it.
    t.paso([&] {
        // State 4 gives no application in either mode. A new note with state 3 gets it here, since
        // the next step does nothing for new notes.
        if (estado != 4 && !(mModificando && estado == 3))
            aplicacion();
    });
    t.paso([&] {
        if (!mModificando)
            return;
        // In change mode, state 0 sets the origin's lines to 1 and any other state sets them to 0.
        // For state 3 the application follows that update.
        if (estado != 0) {
            estadoOrigen(0);
            if (estado == 3)
                aplicacion();
        } else {
            estadoOrigen(1);
        }
    });
    if (t.abandonada()) {
        mHayError = true;
        return;
    }
    // Appends, so statements already in SqlTemp stay ahead of these.
    SqlTemp += lista;
}

} // namespace Contabilidad
