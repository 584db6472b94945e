// The reception's document number: the point-of-sale, number and letter rules (the letter rule
// decides the whole key: a new number, a stored reception to load when the form works on stored
// ones, an annulled one), and the load of a stored reception into the form (header boxes, currency,
// check boxes, discounts, notes, lines, attachments and totals). The key and every value read by it
// reach the database bound; the form's recordset is opened read-only.
#include "reception/formulario/estado_recepcion.h"

#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

namespace Recepcion {

namespace {

const QString SaltoCarga = QStringLiteral("\r\n");

bool mismoCampoCarga(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool conFilaCarga(const ADODB::Recordset &rs)
{
    return rs.State() == ADODB::adStateOpen && !rs.Eof();
}

// A text that holds a whole number (digits only) with leading zeros up to the width (a longer
// number keeps its digits); any other text as it came.
QString conCeros(const QString &texto, int ancho)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return texto;
    for (const QChar c : t)
        if (!c.isDigit())
            return texto;
    return t.rightJustified(ancho, u'0');
}

// A whole number with leading zeros up to the width.
QString enteroConCeros(qint64 n, int ancho)
{
    return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0'));
}

// The value of a column of the row, null-safe; null when the row has no such column.
Valor columnaDe(ADODB::Recordset &rs, const QString &nombre)
{
    const int i = rs.indiceCampo(nombre);
    if (i < 0)
        return Valor::Null();
    return ToziJix2::ValorNoNulo(rs.Fields(i).Value());
}

bool verdaderoGuardado(const Valor &v)
{
    if (v.esNull() || v.textoNoNulo().trimmed().isEmpty())
        return false;
    if (v.esNumerico())
        return v.CBool();
    return ModGlobal::TextoABooleano(v.textoNoNulo());
}

// The notice of an annulled reception: the terminal, user, network user and time of its latest
// action, or the short form when it has none.
QString avisoAnulada(const QString &IdComprobante)
{
    ADODB::Recordset acciones;
    QString sql = QStringLiteral("SELECT PC, Usuario, SYSTEMUSER, FechaHora FROM V_MV_cpteACCIONES WHERE "
                                 "IDCOMPROBANTE = ? AND TC = 'REC' ORDER BY ID");
    gDB_Dll().AbrirRecordsetConParametros(sql, acciones, {Valor(IdComprobante)});
    QString aviso = QStringLiteral("El Comprobante Fue Anulado Previamente ");
    if (conFilaCarga(acciones)) {
        QString pc, usuario, red, momento;
        for (; !acciones.Eof(); acciones.MoveNext()) {
            pc = acciones.Fields(0).Value().textoNoNulo().trimmed();
            usuario = acciones.Fields(1).Value().textoNoNulo().trimmed();
            red = acciones.Fields(2).Value().textoNoNulo().trimmed();
            momento = acciones.Fields(3).Value().textoNoNulo().trimmed();
        }
        aviso = QStringLiteral("El Comprobante Fue Anulado Previamente en la Terminal ") + pc +
                QStringLiteral(" Por el Usuario de Red") + usuario + QStringLiteral(" (") + red +
                QStringLiteral(")") + QStringLiteral(" el ") + momento;
    }
    gDB_Dll().CierraRecordset(acciones);
    return aviso;
}

} // namespace

// ---- Point of sale, number and letter -------------------------------------------------------------

void EstadoRecepcion::ValidaSucursal(Validacion &v)
{
    const QString sucursal = conCeros(v.texto, 4);
    if (!mValidandoTodo) {
        QString numero;
        if (!ast::ProponeNumeroComprobante(QStringLiteral("PR"), sucursal, Texto(QStringLiteral("LETRA")),
                                           numero, false, ModGlobal::gUnidadNegocio)) {
            mError = true;
            v.mensaje = QStringLiteral("El punto de venta informado no corresponde con la configuración del "
                                       "comprobante ingresado.") +
                        SaltoCarga + QStringLiteral("Verifique las Tablas de Comprobantes");
            return;
        }
        if (sucursal == QLatin1String("9900")) {
            QString suc = sucursal, nro, letra;
            ObtieneNumeroPR9900(suc, nro, letra);
            Texto(QStringLiteral("NUMERO")) = nro;
            Texto(QStringLiteral("LETRA")) = letra;
        } else {
            QString tipeada = Texto(QStringLiteral("SUCURSAL"));
            AsignarNumeroComprobante(tipeada);
        }
    }
    Texto(QStringLiteral("SUCURSAL")) = sucursal;
}

void EstadoRecepcion::ValidaNumero(Validacion &v)
{
    Texto(QStringLiteral("NUMERO")) = conCeros(v.texto, 8);
}

void EstadoRecepcion::ValidaLetra(Validacion &v)
{
    if (!PEsModificacionCpte && !mValidandoTodo && v.texto.compare(mUltimaLetra, Qt::CaseInsensitive) != 0) {
        QString sucursal = Texto(QStringLiteral("SUCURSAL")).trimmed().isEmpty()
                               ? QString()
                               : Texto(QStringLiteral("SUCURSAL"));
        QString numero, letra = v.texto;
        ast::Obtener_Nro_Comprobante(QStringLiteral("PR"), sucursal, numero, letra, PModificaNumeracion, true,
                                     QString(), QString(), false);
        Texto(QStringLiteral("SUCURSAL")) = sucursal;
        Texto(QStringLiteral("NUMERO")) = numero;
        Texto(QStringLiteral("LETRA")) = letra.toUpper();
    }
    mUltimaLetra = v.texto;

    const QString sucursal = enteroConCeros(ToziJix2::TextoAEntero(Texto(QStringLiteral("SUCURSAL"))), 4);
    const QString numero = enteroConCeros(ToziJix2::TextoAEntero(Texto(QStringLiteral("NUMERO"))), 8);
    QString letra = Texto(QStringLiteral("LETRA")).trimmed();
    // An empty or non-numeric complement box reads 0.
    const qint64 complemento = ToziJix2::TextoAEntero(Texto(QStringLiteral("IDCOMPLEMENTO")).trimmed());

    QString mensaje;
    if (!ast::ValidaNumeroComprobante(QStringLiteral("REC"), sucursal, numero, letra, mensaje, QString())) {
        mError = true;
        v.mensaje = mensaje;
        return;
    }
    const QString clave = (sucursal + numero + Texto(QStringLiteral("LETRA")).trimmed()).trimmed();
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ? AND TC = 'REC' AND "
                                 "IDCOMPLEMENTO = ?");
    gDB_Dll().AbrirRecordsetConParametros(sql, mRecordset, {Valor(clave), Valor(complemento)});
    if (conFilaCarga(mRecordset)) {
        if (!PEsModificacionCpte) {
            QString nueva;
            AsignarNumeroComprobante(nueva);
            // The book's next number may be taken too (a reception stored from elsewhere without
            // moving the book): the proposal goes on to the first free number, so the operator is
            // told once.
            const QString sucursalNueva = Texto(QStringLiteral("SUCURSAL"));
            const QString letraNueva = Texto(QStringLiteral("LETRA")).trimmed();
            qint64 siguiente = ToziJix2::TextoAEntero(Texto(QStringLiteral("NUMERO")));
            for (; siguiente < 99999999; ++siguiente) {
                ADODB::Recordset tomado;
                QString sqlTomado = QStringLiteral("SELECT 1 FROM V_MV_CPTE WHERE IDCOMPROBANTE = ? AND TC = "
                                                   "'REC' AND IDCOMPLEMENTO = ?");
                gDB_Dll().AbrirRecordsetConParametros(
                    sqlTomado, tomado,
                    {Valor(sucursalNueva + enteroConCeros(siguiente, 8) + letraNueva), Valor(complemento)});
                const bool libre = !conFilaCarga(tomado);
                gDB_Dll().CierraRecordset(tomado);
                if (libre)
                    break;
            }
            Texto(QStringLiteral("NUMERO")) = enteroConCeros(siguiente, 8);
            mError = true;
            v.mensaje = QStringLiteral("El Comprobante Informado ya Existe!!!") + SaltoCarga +
                        QStringLiteral("El Sistema reasignará el Numero");
            return;
        }
        mModificacion = true;
        mAlta = false;
        mBaja = false;
        if (verdaderoGuardado(mRecordset.Fields(QStringLiteral("anulada")).Value())) {
            const QString aviso = avisoAnulada(clave);
            if (mValidandoTodo) {
                // The check before a save refuses it, so that nothing is stored over an annulled
                // reception (and its annulment is not lifted).
                mError = true;
                v.mensaje = aviso;
                return;
            }
            Dialogos::MsgBox(aviso, vbCritical, QStringLiteral("Aviso al operador"));
            // Accepted without loading: the frame's description refresh does not run either.
            Tag.clear();
            return;
        }
        if (!mValidandoTodo)
            AsignarDatos();
    } else if (PEsModificacionCpte) {
        Inicializa();
        mError = true;
        v.mensaje = QStringLiteral("El Comprobante Informado es inexistente");
        return;
    } else {
        mAlta = true;
        mModificacion = false;
        mBaja = false;
    }
    DetalleOn(true);
}

// ---- Loading a stored reception -------------------------------------------------------------------

QStringList EstadoRecepcion::DocumentosDeRecepcion(const QString &TC, const QString &IdComprobante,
                                                   qint64 IdComplemento)
{
    QStringList documentos;
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT Documento FROM V_MV_CpteDoc WHERE TC = ? AND IDCOMPROBANTE = ? AND "
                                 "IDCOMPLEMENTO = ? ORDER BY ID");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(IdComprobante), Valor(IdComplemento)});
    for (; conFilaCarga(rs); rs.MoveNext()) {
        const QString documento = rs.Fields(0).Value().textoNoNulo().trimmed();
        if (!documento.isEmpty())
            documentos << documento;
    }
    gDB_Dll().CierraRecordset(rs);
    documentos << QString();
    return documentos;
}

void EstadoRecepcion::AsignarDatos()
{
    ModGlobal::Trampa t(QStringLiteral("Asignar Datos"));
    const auto grillas = [this](const QString &tc) {
        mCmnCptes().InicializaGrids(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, &txtEdit, &txtEdit2, &txtEdit3,
                                    medidor, tc);
    };
    t.paso([&] { grillas(QString()); });
    if (!t.ok() || !conFilaCarga(mRecordset))
        return;
    QString tc, id, complementoTexto;
    t.paso([&] {
        tc = columnaDe(mRecordset, QStringLiteral("TC")).textoNoNulo().trimmed();
        id = columnaDe(mRecordset, QStringLiteral("IdComprobante")).textoNoNulo().trimmed();
        complementoTexto = columnaDe(mRecordset, QStringLiteral("IdComplemento")).textoNoNulo().trimmed();
    });
    const qint64 complemento = ToziJix2::TextoAEntero(complementoTexto);
    t.paso([&] { grillas(tc); });
    if (t.abandonada())
        return;
    // The header boxes: each takes the column named like its DataField; the key boxes and the
    // validity keep what they hold. A box whose column the header table lacks keeps its text.
    for (CampoRecepcion &caja : txtfields) {
        const QString campo = caja.DataField.trimmed();
        if (mismoCampoCarga(campo, "SUCURSAL") || mismoCampoCarga(campo, "NUMERO") ||
            mismoCampoCarga(campo, "LETRA") || mismoCampoCarga(campo, "VIGENCIA") || campo.isEmpty())
            continue;
        const QString nombre = mismoCampoCarga(campo, "CLASEPR")       ? QStringLiteral("CLASEPRECIO")
                               : mismoCampoCarga(campo, "IDMOTIVOVTA") ? QStringLiteral("IDMOTIVOCPRAVTA")
                                                                       : campo;
        if (mRecordset.indiceCampo(nombre) < 0)
            continue;
        t.paso([&] { caja.Text = columnaDe(mRecordset, nombre).textoNoNulo().trimmed(); });
        if (t.abandonada())
            return;
    }
    // The currency, with several currencies: a reception stored without one keeps the combo's place.
    t.paso([&] {
        const qint64 moneda =
            ToziJix2::TextoAEntero(columnaDe(mRecordset, QStringLiteral("Moneda")).textoNoNulo());
        if (ModGlobal::gUsaMultilesMonedas && moneda >= 1)
            CmbMoneda_Click(int(moneda - 1));
    });
    t.paso([&] {
        ChkInsumosExentos = verdaderoGuardado(columnaDe(mRecordset, QStringLiteral("ExentoIvaArticulos")));
        ChkServiciosExentos = verdaderoGuardado(columnaDe(mRecordset, QStringLiteral("ExentoIvaServicios")));
        ChkOtrosExentos = verdaderoGuardado(columnaDe(mRecordset, QStringLiteral("ExentoIvaotros")));
        ChkComplementario = verdaderoGuardado(columnaDe(mRecordset, QStringLiteral("Complementario")));
    });
    t.paso([&] {
        double *descuentos[] = {&mPorcDescuento1, &mPorcDescuento2, &mPorcDescuento3, &mPorcDescuento4};
        for (int i = 0; i < 4; ++i) {
            const Valor d = columnaDe(mRecordset, QStringLiteral("PORCDESCUENTO%1").arg(i + 1));
            *descuentos[i] = d.esNumerico() ? d.CDbl() : ToziJix2::TextoANumero(d.textoNoNulo());
        }
    });
    t.paso([&] {
        ADODB::Recordset notas;
        QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE_OBSERV WHERE TC = ? AND IDCOMPROBANTE = ? AND "
                                     "IDCOMPLEMENTO = ? ORDER BY ID");
        gDB_Dll().AbrirRecordsetConParametros(sql, notas, {Valor(tc), Valor(id), Valor(complemento)});
        for (; conFilaCarga(notas); notas.MoveNext()) {
            const QString tipo = columnaDe(notas, QStringLiteral("TIPO_OBS")).textoNoNulo().trimmed();
            if (mismoCampoCarga(tipo, "EN"))
                TxtObsEnc = columnaDe(notas, QStringLiteral("Observacion")).textoNoNulo();
            else if (mismoCampoCarga(tipo, "PP"))
                TxtObsPP = columnaDe(notas, QStringLiteral("Observacion")).textoNoNulo();
        }
        gDB_Dll().CierraRecordset(notas);
    });
    t.paso([&] {
        ClsCmnCptes::ArgumentosCarga a;
        a.TC = tc;
        a.SucNroLetra = id;
        a.IdComplemento = QString::number(complemento);
        a.MSFlexGrid1 = &MSFlexGrid1;
        a.MSFlexGrid2 = &MSFlexGrid2;
        a.MSFlexGrid3 = &MSFlexGrid3;
        mCmnCptes().AsignarDatosComprobante(a);
    });
    // The stored attachments, so that a later save keeps them.
    t.paso([&] {
        mDocumentos = DocumentosDeRecepcion(tc, id, complemento);
        mDocumentosGuardados.clear();
        for (const QString &d : mDocumentos)
            if (!d.isEmpty())
                mDocumentosGuardados << d;
    });
    t.paso([&] { MuestraEquipo(); });
    t.paso([&] { RefrescaTotales(); });
}

} // namespace Recepcion
