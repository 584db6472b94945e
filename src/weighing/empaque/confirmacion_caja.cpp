// The confirmation of a box and the marks of the troop stock around it.
#include "weighing/empaque/confirmacion_caja.h"

#include "db/db_dll.h"
#include "document/grabacion/grabacion_documento.h"
#include "platform/ado/ado.h"
#include "platform/regional.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/scripts.h"
#include "weighing/empaque/correccion_caja.h"
#include "weighing/kilos.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Empaque {

namespace {

const QString Aviso = QStringLiteral("Aviso");

// The next sequence of a run (its highest plus 1, 1 without boxes) and the server's clock to whole
// seconds, in one read.
std::pair<int, QDateTime> siguienteSecuencia(ADODB::Connection &cn, qint64 run)
{
    // MAX without GROUP BY returns one row even for a run with no boxes, with a null sequence that
    // becomes 1; a highest sequence of 7 gives 8. The caller must already hold the run's lock, or
    // two stations could read the same maximum.
    const auto rs = cn.Execute(QStringLiteral("SELECT MAX(SECUENCIA) AS SECUENCIA, GETDATE() AS FECHA FROM "
                                              "V_MV_TROPA_EMPAQUE WHERE IDPREPARACION = ?"),
                               {Valor(run)});
    if (!rs || rs->Eof())
        return {1, ModGlobal::FechaServidor()};
    const Valor maximo = rs->Fields(0).Value();
    const QDateTime f = rs->Fields(1).Value().CDate();
    // Rebuilding the time from hours, minutes and seconds drops the milliseconds.
    return {maximo.esNull() ? 1 : int(maximo.CLng()) + 1,
            QDateTime(f.date(), QTime(f.time().hour(), f.time().minute(), f.time().second()))};
}

// Whether the article (its stored form) is in the articles table.
bool existeArticulo(const QString &codigo)
{
    const auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT 1 FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"), {Valor(codigo)});
    return rs && !rs->Eof();
}

bool rechaza(const char *texto, int icono)
{
    Dialogos::MsgBox(QString::fromLatin1(texto), icono, Aviso);
    return false;
}

} // namespace

std::optional<int> PiezasDeTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    // Nine digits at most keep the conversion within an int: 999999999 fits, while a ten-digit
    // number might not.
    if (t.size() > 9 || !Textos::todoDigitos(t))
        return std::nullopt;
    const int n = t.toInt();
    // Rejects "0" and "000", which pass the digit test.
    if (n < 1)
        return std::nullopt;
    return n;
}

QString ClaveRun(qint64 run)
{
    return QStringLiteral("V_MV_TROPA_EMPAQUE|") + QString::number(run);
}

// Checks run from the product to the pieces to the weight, and the first failure ends the call
// with its message, before any transaction starts. The result carries a box only after the commit;
// pesoValido alone means that the weight was accepted but nothing was stored.
Confirmacion ConfirmaCaja(const CajaAConfirmar &c)
{
    Confirmacion r;
    if (c.producto.trimmed().isEmpty()) {
        rechaza("Debe informar el articulo!", vbInformation);
        return r;
    }
    const QString producto = ToziJix2::CodigoFormateado(c.producto, ToziJix2::AnchoCodigoArticulo);
    // Characters below 0x20, such as a tab, are looked for in the formatted code, the same text
    // that is searched for and stored.
    const bool controles =
        std::any_of(producto.cbegin(), producto.cend(), [](QChar ch) { return ch.unicode() < 0x20; });
    // The tests go from cheap to costly: the articles table is read only for a code of acceptable
    // length without control characters.
    if (producto.size() > ToziJix2::AnchoCodigoArticulo || controles || !existeArticulo(producto)) {
        rechaza("El articulo informado no existe!", vbInformation);
        return r;
    }
    const std::optional<int> piezas = PiezasDeTexto(c.piezas);
    if (!piezas) {
        rechaza("Debe informar la cantidad de piezas para la caja!", vbInformation);
        return r;
    }
    const std::optional<double> kg = Pesaje::KilosDeTexto(c.kilos);
    if (!kg) {
        rechaza("El kilaje ingresado no es un numero valido!", vbCritical);
        return r;
    }
    // Both limits are inclusive: with the defaults, 5 and 600 pass while 4.99 and 600.01 are
    // refused.
    if (*kg < c.pesoMinimo || *kg > c.pesoMaximo) {
        if (*kg < c.pesoMinimo)
            rechaza("El kilaje ingresado es menor al minimo permitido!", vbCritical);
        if (*kg > c.pesoMaximo)
            rechaza("El kilaje ingresado es mayor al maximo permitido!", vbCritical);
        return r;
    }
    // Within the limits: the amount of the very text read, to four decimals.
    const Moneda kilos =
        Moneda::desdeInvariante(Regional::numeroInvariante(c.kilos.trimmed()).value_or(u"0"_s));
    // Set before the checks and writes that follow, so the caller can tell a refused weight from a
    // box that failed later.
    r.pesoValido = true;
    // Only an existing box can already belong to a document. This is looked up before the
    // transaction, so the message does not hold one open.
    if (c.idElegida > 0) {
        const QString documento = DocumentoDeCaja(c.idElegida);
        if (!documento.isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("La caja esta en el comprobante ") + documento +
                                 QStringLiteral(", no se puede modificar!"),
                             vbCritical, Aviso);
            return r;
        }
    }

    // The callbacks below fill this local by reference; it reaches the result only if ejecutar
    // succeeds, so a rolled-back id or sequence never gets out.
    CajaConfirmada caja;
    caja.nueva = c.idElegida <= 0;
    caja.kilos = kilos;
    caja.piezas = *piezas;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    Documento::GrabacionDocumento p(gDB_Dll());
    p.armar = [&] {
        // The session context belongs to the connection, so the user must be set on the same one
        // that runs the writes.
        cn.Execute(QStringLiteral("EXEC sp_set_session_context 'usuario_logueado', ?"), {Valor(c.usuario)});
        if (!caja.nueva) {
            caja.id = c.idElegida;
            p.guion << ADODB::Sentencia{
                QStringLiteral(
                    "UPDATE V_MV_TROPA_EMPAQUE SET KG = ?, BULTOS = ? WHERE ID = ? AND (IDCOMPROBANTE IS "
                    "NULL OR LTRIM(RTRIM(IDCOMPROBANTE)) = '')"),
                {Valor(kilos), Valor(*piezas), Valor(c.idElegida)}};
            return true;
        }
        // Two stations numbering boxes of one run take turns here.
        cn.bloquearClave(ClaveRun(c.run), true);
        // Read after the lock is taken: otherwise two stations could both see 7 and both store 8.
        const auto [secuencia, ahora] = siguienteSecuencia(cn, c.run);
        caja.secuencia = secuencia;
        // The elaboration date and the entry time come from the same server reading, so they agree
        // even around midnight or when a station's clock is wrong.
        p.guion << ADODB::Sentencia{
            QStringLiteral("INSERT INTO V_MV_TROPA_EMPAQUE (IDPLANILLA, IDTROPA, ORDEN, KG, IDARTICULO, "
                           "SECUENCIA, FECHAELABORACION, FECHAALTA, CLAVEROMANEO, IDPREPARACION, BULTOS, "
                           "CONGELADO, ALVACIO) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {Valor(c.planilla), Valor(c.tropa), Valor(kilos), Valor(producto), Valor(caja.secuencia),
             Valor(ahora.date()), Valor(ahora), Valor(c.claveRomaneo), Valor(c.run), Valor(*piezas),
             Valor(c.congelado ? 1 : 0), Valor(c.alVacio ? 1 : 0)}};
        return true;
    };
    // Holds the message of a missing id until ejecutar has returned, so that no dialog waits on
    // the operator inside the transaction.
    QString sinId;
    p.antesDeConfirmar = [&] {
        if (!caja.nueva)
            return true;
        // SCOPE_IDENTITY gives the last identity made in this session and scope, so it has to be
        // asked on the inserting connection before anything else is inserted there. Unlike
        // @@IDENTITY, it ignores ids that a trigger generates in other tables.
        const auto rs = cn.Execute(QStringLiteral("SELECT SCOPE_IDENTITY() AS ID"));
        if (!rs || rs->Eof() || rs->Fields(0).Value().esNull()) {
            // The read ran (a failed one raises): there is no cause to add.
            sinId = QStringLiteral("No se pudo obtener el ID \r\n");
            // Returning false refuses the commit: a box whose id is unknown is not kept.
            return false;
        }
        caja.id = rs->Fields(0).Value().CLng();
        return true;
    };
    p.alFallar = [](const Documento::FallaGrabacion &f) { Dialogos::MsgBox(f.descripcion); };
    if (p.ejecutar()) {
        r.caja = caja;
        return r;
    }
    // Empty when a statement failed, because alFallar has then shown the cause; the operator gets
    // one message, not two.
    if (!sinId.isEmpty())
        Dialogos::MsgBox(sinId);
    return r;
}

bool MarcaTropaStock(const PiezaAMarcar &p)
{
    if (p.idStock <= 0)
        return false;
    const QString run = p.run.trimmed();
    // The table and column names are picked from fixed literals because they cannot be bound as
    // parameters; the values are bound.
    const QString tabla =
        p.ovino ? QStringLiteral("V_MV_TROPA_STOCK") : QStringLiteral("V_MV_TROPA_CUARTEODESP");
    const QString columnaRun = p.ovino ? QStringLiteral("NROREMITO") : QStringLiteral("IDCOMPROBANTE");
    const QString columnaKilos = p.ovino ? QStringLiteral("KGCUARTEOINGRESO") : QStringLiteral("KG");
    ADODB::Connection &cn = gDB_Dll().gCnn();
    QString falla, otroRun;
    try {
        // The transaction's scope is the try block, so it has ended by the time the message at the
        // bottom waits for the operator.
        ADODB::Transaccion tx(cn);
        // UPDLOCK keeps the row reserved from this read to the end of the transaction. A second
        // station marking the same piece waits here and then reads the first one's run, instead of
        // both finding it free.
        const auto rs = cn.Execute(QStringLiteral("SELECT ") + columnaRun + QStringLiteral(" FROM ") + tabla +
                                       QStringLiteral(" WITH (UPDLOCK) WHERE ID = ?"),
                                   {Valor(p.idStock)});
        if (rs && !rs->Eof()) {
            const QString actual = rs->Fields(0).Value().textoNoNulo().trimmed();
            // Blank means free, and the same run in another letter case counts as its own, so
            // marking a piece again just refreshes its kilos.
            if (!actual.isEmpty() && actual.compare(run, Qt::CaseInsensitive) != 0)
                otroRun = actual;
        }
        if (otroRun.isEmpty()) {
            cn.Execute(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + columnaRun +
                           QStringLiteral(" = ?, TC = 'EMP', ") + columnaKilos +
                           QStringLiteral(" = ? WHERE ID = ?"),
                       {Valor(run), Valor(Moneda::desdeTexto(p.kilosActuales)), Valor(p.idStock)});
            tx.commit();
            return true;
        }
    } catch (const ErrorVB &e) {
        falla = e.Description;
    }
    // No error text means that the piece belongs to another run: for run 9 the message ends in
    // "9".
    Dialogos::MsgBox(falla.isEmpty() ? QStringLiteral("ESTA PIEZA FUE PROCESADA ") + otroRun : falla);
    return false;
}

QString obtieneClaveRomaneo(qint64 tropa, qint64 planilla, qint64 secuencia, const QString &lado)
{
    // Errors are not caught here, so a failing read reaches the caller as an exception, while a
    // missing row gives empty text.
    const auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral(
            "SELECT ID FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND IDPLANILLA = ? AND SECUENCIA = ?"),
        {Valor(tropa), Valor(planilla), Valor(secuencia)});
    if (!rs || rs->Eof())
        return {};
    return lado + rs->Fields(0).Value().textoNoNulo().trimmed();
}

bool MarcaCuarteoDesposte(const MediaPorRomaneo &m)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    try {
        // Troop, sheet and sequence arrive as text and are bound as numbers; category and side are
        // compared as given.
        cn.Execute(
            QStringLiteral("UPDATE V_MV_TROPA_STOCK SET NROREMITO = ?, TC = 'EMP' WHERE IDTROPA = ? AND "
                           "IDPLANILLA = ? AND CATEGORIA = ? AND LADO = ? AND SECUENCIA = ?"),
            {Valor(m.pieza), Valor(ToziJix2::TextoANumero(m.tropa)),
             Valor(ToziJix2::TextoANumero(m.planilla)), Valor(m.categoria), Valor(m.lado),
             Valor(ToziJix2::TextoANumero(m.secuencia))});
        return true;
    } catch (const ErrorVB &) {
        // The failure is not shown, unlike in MarcaTropaStock; the caller learns of it only
        // through the result.
        return false;
    }
}

} // namespace Empaque
