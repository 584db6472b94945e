// The transport delivery, the pending supplier credit note and the voucher books of the
// pending-documents command.

#include "document/pendientes/cargas_entrega.h"

#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/formato.h"

namespace {

// Loads stored rows into the form's three line grids by three routes, all working through the host
// m_anfitrion. The transport route hands its open recordset to the host's loader, while the credit
// note and the voucher books write MSFlexGrid3 themselves and send their amounts through
// otroConcepto for the form to validate. In MSFlexGrid3 the last row is the one to fill, and a new
// row is added after each line written, so a blank one remains at the end. The transport refusals
// and the voucher question come before IniciaGrillas, so a load stopped there leaves the grids
// alone. A load that goes through ends with Sincroniza.
Valor valorEntrega(ADODB::Recordset &rs, const char *campo)
{
    // A column that the recordset lacks gives a negative index and reads as Null, the same as a
    // stored null, so callers need one test for both.
    const int i = rs.indiceCampo(QString::fromLatin1(campo));
    return i < 0 ? Valor::Null() : rs.Fields(i).Value();
}

QString textoEntrega(ADODB::Recordset &rs, const char *campo)
{
    return valorEntrega(rs, campo).textoNoNulo();
}

bool verdaderoEntrega(const Valor &v)
{
    // Null and empty are ruled out before CBool converts the value. A missing column therefore
    // counts as false: a stock row without "AnuladO" is taken as not annulled.
    return !v.esNull() && !v.esEmpty() && v.CBool();
}

// Whether any of the three grids holds a line (something in its first column, or an amount in the
// other-concepts grid).
bool tieneRenglones(AreaLineas &area)
{
    const auto conTexto = [](const GrillaFlex &g, int columna) {
        // Row 0 is the heading row of the grid and does not count as a line; a grid with that row
        // alone gives false.
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, columna).trimmed().isEmpty())
                return true;
        return false;
    };
    // The third grid is tested on two columns because either can stand alone: a description row
    // has no amount, and an amount may have no text.
    return conTexto(area.MSFlexGrid1, 0) || conTexto(area.MSFlexGrid2, ColArticulo::Codigo) ||
           conTexto(area.MSFlexGrid3, ColOtroConcepto::Detalle) ||
           conTexto(area.MSFlexGrid3, ColOtroConcepto::ImporteSinIVA);
}

// The chosen voucher books as whole numbers; nullopt when any item is not one.
std::optional<QList<qint64>> numerosBonos(const QString &lista)
{
    QList<qint64> numeros;
    // Empty parts are kept by split, so "12,15" gives 12 and 15, while "12,,15" has an empty part
    // that fails the conversion below.
    for (const QString &parte : lista.split(u',')) {
        bool ok = false;
        const qint64 n = parte.trimmed().toLongLong(&ok);
        // One bad item, or one too large for 64 bits, rejects the whole list instead of being
        // dropped, so the operator never gets just part of the choice.
        if (!ok)
            return std::nullopt;
        numeros << n;
    }
    return numeros;
}

} // namespace

CargasEntrega::CargasEntrega(AnfitrionCargaPendiente &anfitrion) : m_anfitrion(anfitrion)
{
}

QString CargasEntrega::DetalleBono(const QString &Desde, const QString &Hasta, const QString &FechaCarga,
                                   const QString &Unitario)
{
    // The values go in as received, without trimming or formatting: "1", "50" and a unit value of
    // "10" give a text that begins "Por emision Bonos Nro 1 Hasta 50" and ends "$ 10 c/u".
    return QStringLiteral("Por emision Bonos Nro ") + Desde + QStringLiteral(" Hasta ") + Hasta +
           QStringLiteral(" Fecha: ") + FechaCarga + QStringLiteral(" $ ") + Unitario +
           QStringLiteral(" c/u");
}

QStringList CargasEntrega::PartesDescripcion(const QString &texto)
{
    QStringList partes;
    QString resto = texto;
    // The test comes after the first cut, which is what gives an empty text its one row. A text of
    // 100 characters gives 45, 45 and 10; one of 90 gives two rows and no empty third. The cut
    // goes by position and may split a word.
    do {
        partes << resto.left(45);
        resto = resto.size() > 45 ? resto.mid(45) : QString();
    } while (!resto.isEmpty());
    return partes;
}

// ValidaOtroConcepto takes no arguments, so the current cell, the text of txtEdit3 and its
// properties must all be set before the call. The grid's current row and column stay moved as far
// as this method is concerned.
void CargasEntrega::otroConcepto(int fila, const QString &importe)
{
    AreaLineas &area = m_anfitrion.Lineas();
    area.MSFlexGrid3.setRow(fila);
    area.MSFlexGrid3.setCol(ColOtroConcepto::ImporteSinIVA);
    area.txtEdit3.setText(importe);
    area.txtEdit3.setProperty("DataField", QStringLiteral("OCImporteSinIva"));
    area.txtEdit3.setProperty("Tag", QString());
    m_anfitrion.ValidaOtroConcepto();
}

AnfitrionCargaCpte::FinCarga CargasEntrega::Transporte(const DocumentoACargar &documento)
{
    const QString tc = documento.TC.trimmed();
    const QString id = QString(documento.IdComprobante).remove(u' ');
    // The complement is turned into a whole number once, and that same number serves the query,
    // the form and the loader.
    const qint64 complemento = qint64(Valor::Val(documento.IdComplemento));
    // Held by shared pointer because the loader receives this recordset in its arguments and may
    // keep it beyond this method.
    auto filas = std::make_shared<ADODB::Recordset>();
    QString sql = QStringLiteral(
        "SELECT * FROM V_MV_STOCK WHERE IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ? AND TC = ? ORDER BY ID");
    gDB_Dll().AbrirRecordsetConParametros(sql, *filas, {Valor(id), Valor(complemento), Valor(tc)});
    // The state is tested first because reading Eof on a recordset that is not open is an error in
    // ADO. A query that did not open and one without rows end alike, with the form untouched.
    if (filas->State() != ADODB::adStateOpen || filas->Eof())
        return AnfitrionCargaCpte::FinCarga::Completa; // nothing to load; the command's end follows
    // Only the first row, the one with the lowest ID, decides whether the delivery counts as
    // annulled.
    if (verdaderoEntrega(valorEntrega(*filas, "AnuladO"))) {
        Dialogos::MsgBox(QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!"),
                         vbOKOnly + vbCritical, QStringLiteral("Aviso al Operador!!!"));
        // Save is enabled on this path itself, because it leaves with Terminada and not with
        // Completa, the result after which the command's end follows.
        m_anfitrion.GrabarEnabled(true);
        return AnfitrionCargaCpte::FinCarga::Terminada;
    }
    // The loader is asked for first: without it nothing of the form changes.
    if (!m_anfitrion.HayCargaDeEntregas())
        return AnfitrionCargaCpte::FinCarga::NoDisponible;
    m_anfitrion.FijaIdComplementoTransporte(QString::number(complemento));
    AreaLineas &area = m_anfitrion.Lineas();
    area.mLineasDeOtroCpte = true; // the quantity of the loaded lines (mBloqueaCantidad)
    area.mLineasBloqueadas = true; // their unit and code, and the lines' lookups (mBloqueaLineasOrigen)
    area.mCodigoBloqueado = true;  // their article code (mBloqueaArticulo)
    // Read once, so that the grid layout and the loader's CpteDestino work from the same type.
    const QString destino = m_anfitrion.FNTC();
    m_anfitrion.IniciaGrillas(destino);
    ClsCmnCptes::ArgumentosCarga a;
    a.TC = tc;
    a.SucNroLetra = documento.IdComprobante;
    a.IdComplemento = QString::number(complemento);
    a.MSFlexGrid1 = &area.MSFlexGrid1;
    a.MSFlexGrid2 = &area.MSFlexGrid2;
    a.MSFlexGrid3 = &area.MSFlexGrid3;
    // The recordset goes over open and still on its first row; nothing above has moved it, and the
    // loader must not expect a fresh query.
    a.LrcsCpte = filas;
    a.IdRepartoRM = m_anfitrion.IdRepartoRM();
    a.CpteDestino = destino;
    a.LetraDestino = m_anfitrion.Campo(QStringLiteral("LETRA"));
    m_anfitrion.AsignarDatosComprobantePendientesENtrega(a);
    // Brings the value back from the arguments to the form; without this a change made by the
    // loader would be lost.
    m_anfitrion.IdRepartoRM() = a.IdRepartoRM;
    const QString &doc = documento.IdComprobante;
    // The identifier is cut by position into 4, 8 and 1 characters: "000100000123A" gives "0001",
    // "00000123" and "A".
    m_anfitrion.FijaCampo(QStringLiteral("AP_SUCURSAL"), doc.mid(0, 4));
    m_anfitrion.FijaCampo(QStringLiteral("AP_NUMERO"), doc.mid(4, 8));
    m_anfitrion.FijaCampo(QStringLiteral("AP_LETRA"), doc.mid(12, 1));
    m_anfitrion.FijaLblTC(tc);
    m_anfitrion.Sincroniza();
    return AnfitrionCargaCpte::FinCarga::Completa;
}

void CargasEntrega::NotaCreditoPendiente(const QString &TC, const QString &IdComprobante)
{
    const QString cuentaIva = ModGlobal::Cfg(QStringLiteral("CUENTADIFMERCADERIAIVA")).trimmed();
    const QString suc = IdComprobante.mid(0, 4), nro = IdComprobante.mid(4, 8),
                  letra = IdComprobante.mid(12, 1);
    // The key and the type go into the form before the query runs, so they are set even when no
    // accounting lines are found.
    m_anfitrion.FijaCampo(QStringLiteral("AP_SUCURSAL"), suc);
    m_anfitrion.FijaCampo(QStringLiteral("AP_NUMERO"), nro);
    m_anfitrion.FijaCampo(QStringLiteral("AP_LETRA"), letra);
    m_anfitrion.FijaLblTC(TC);
    QString texto;
    ADODB::Recordset rs;
    // The order by SECUENCIA matters: the first row is taken as the supplier's line and the rest
    // as difference lines.
    QString sql =
        QStringLiteral("SELECT * FROM @ADMIN_MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? "
                       "AND LETRA = ? ORDER BY SECUENCIA");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(suc), Valor(nro), Valor(letra)});
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        AreaLineas &area = m_anfitrion.Lineas();
        GrillaFlex &g = area.MSFlexGrid3;
        // The supplier's line: the rate of the origin document, the text, the account.
        const QString cuentaProveedor = textoEntrega(rs, "Cuenta");
        const QString origen = textoEntrega(rs, "Cpte_Origen").trimmed();
        // The form's rate stands only when the line names no origin of 13 characters (4 + 8 + 1).
        // With such an origin the rate comes from its accounting line, and is 0 when that line is
        // missing or holds no rate.
        double tasa = m_anfitrion.PorcIVA();
        if (origen.size() == 13) {
            ADODB::Recordset linea;
            QString sqlTasa =
                QStringLiteral("SELECT LIVA_ALICIVA FROM mv_asientos WHERE CUENTA = ? AND TC = ? AND "
                               "SUCURSAL = ? AND NUMERO = ? AND LETRA = ?");
            gDB_Dll().AbrirRecordsetConParametros(
                sqlTasa, linea,
                {Valor(cuentaProveedor), Valor(textoEntrega(rs, "Tc_Origen")), Valor(origen.mid(0, 4)),
                 Valor(origen.mid(4, 8)), Valor(origen.mid(12, 1))});
            const Valor v =
                linea.State() == ADODB::adStateOpen && !linea.Eof() ? linea.Fields(0).Value() : Valor::Null();
            tasa = v.esNull() || v.esEmpty() ? 0.0 : v.CDbl();
            gDB_Dll().CierraRecordset(linea);
        }
        m_anfitrion.FijaPorcIVANotaProveedor(tasa);
        // Read now, because the loop below moves the cursor off the supplier's row while the text
        // is written only after it.
        texto = textoEntrega(rs, "Detalle");
        m_anfitrion.FijaCampo(QStringLiteral("CUENTA"), cuentaProveedor);
        // The validation is given just the field's name, so the account must already be in the
        // field.
        m_anfitrion.ValidaCampo(QStringLiteral("CUENTA"));
        m_anfitrion.IniciaGrillas(m_anfitrion.FNTC());
        // The difference lines, the goods-difference VAT left to the debit note.
        for (rs.MoveNext(); !rs.Eof(); rs.MoveNext()) {
            const QString cuenta = textoEntrega(rs, "Cuenta");
            // The empty test keeps lines with a blank account from being skipped when the setting
            // is blank. The skip comes before any cell is written, so it leaves no gap in the
            // grid.
            if (!cuentaIva.isEmpty() && cuentaIva.compare(cuenta.trimmed(), Qt::CaseInsensitive) == 0)
                continue;
            const int fila = g.Rows() - 1;
            ADODB::Recordset nombre;
            QString sqlNombre =
                QStringLiteral("SELECT DESCRIPCION FROM MA_CUENTAS WHERE LTRIM(RTRIM(Codigo)) = ?");
            gDB_Dll().AbrirRecordsetConParametros(sqlNombre, nombre, {Valor(cuenta.trimmed())});
            // An account missing from MA_CUENTAS is still loaded; its detail is then the account
            // code and a space.
            const QString descripcion = nombre.State() == ADODB::adStateOpen && !nombre.Eof()
                                            ? nombre.Fields(0).Value().textoNoNulo()
                                            : QString();
            gDB_Dll().CierraRecordset(nombre);
            const Valor importe = valorEntrega(rs, "Importe");
            g.setTextMatrix(fila, ColOtroConcepto::Cuenta, cuenta);
            g.setTextMatrix(fila, ColOtroConcepto::Detalle, cuenta + u' ' + descripcion);
            g.setTextMatrix(fila, ColOtroConcepto::ImporteSinIVA, importe.textoNoNulo());
            g.setTextMatrix(fila, ColOtroConcepto::Libre, QStringLiteral("0"));
            // The cell already holds the stored amount; this enters it again as formatted text so
            // that the form's validation runs on it.
            otroConcepto(fila, ModGlobal::FmtMoneda(importe, -1, false));
            g.setRows(g.Rows() + 1);
        }
        // These rows follow the difference lines because each goes into the last row. An empty
        // text still takes one blank row.
        for (const QString &parte : PartesDescripcion(texto)) {
            const int fila = g.Rows() - 1;
            g.setRow(fila);
            // The other cells are blanked so that the row carries text only; with no amount to
            // enter, otroConcepto is not called.
            for (int c : {ColOtroConcepto::Cuenta, ColOtroConcepto::ImporteSinIVA, ColOtroConcepto::Libre})
                g.setTextMatrix(fila, c, QString());
            g.setTextMatrix(fila, ColOtroConcepto::Detalle, parte);
            g.setCol(ColOtroConcepto::ImporteSinIVA);
            g.setRows(g.Rows() + 1);
        }
    }
    gDB_Dll().CierraRecordset(rs);
    // Runs whether or not lines were found, since the key fields have changed in either case.
    m_anfitrion.Sincroniza();
    m_anfitrion.DetalleOn(true);
}

void CargasEntrega::Bonos(const QString &Cuenta)
{
    const QString elegidos = QString(m_anfitrion.ConsultaBonos(Cuenta)).remove(u' ');
    if (elegidos.isEmpty())
        return;
    const std::optional<QList<qint64>> numeros = numerosBonos(elegidos);
    if (!numeros)
        return; // only whole numbers name a book
    AreaLineas &area = m_anfitrion.Lineas();
    // The question appears only when there are lines to lose. "No" is the default button, and any
    // answer but Yes leaves the document as it was.
    if (tieneRenglones(area) &&
        Dialogos::MsgBox(
            QStringLiteral("El comprobante ya tiene renglones: se reemplazarán por los bonos elegidos. "
                           "¿Continúa?"),
            vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Atención")) != vbYes)
        return;
    m_anfitrion.IniciaGrillas(QString());
    QStringList marcas;
    QList<Valor> valores;
    // One "?" goes with each number, so three books give "?,?,?" and three values. The list holds
    // at least one number here, so the IN list cannot be empty.
    for (const qint64 n : *numeros) {
        marcas << QStringLiteral("?");
        valores << Valor(n);
    }
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM V_MV_BONOS WHERE IDBONO IN (") + marcas.join(u',') + u')';
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, valores);
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        m_anfitrion.MuestraOtrosConceptos();
        GrillaFlex &g = area.MSFlexGrid3;
        const QString condicion = QString(m_anfitrion.Campo(QStringLiteral("condicioniva"))).remove(u' ');
        const double piva = m_anfitrion.PorcIVA();
        // The stored total includes tax, and dividing by this takes it out. With a rate of 21 the
        // divisor is 1.21 and a total of 121 gives 100; for conditions 2 and 6 the second rate is
        // added, so 21 and 10.5 give 1.315.
        const double divisor = condicion == u"2" || condicion == u"6"
                                   ? 1 + (piva + m_anfitrion.PorcIVARec()) / 100
                                   : 1 + piva / 100;
        for (; !rs.Eof(); rs.MoveNext()) {
            const int fila = g.Rows() - 1;
            g.setRow(fila);
            g.setTextMatrix(fila, ColOtroConcepto::Cuenta, textoEntrega(rs, "CUENTACREDITO"));
            g.setTextMatrix(fila, ColOtroConcepto::Detalle,
                            DetalleBono(textoEntrega(rs, "Desde"), textoEntrega(rs, "Hasta"),
                                        textoEntrega(rs, "FechaCarga"), textoEntrega(rs, "Unitario")));
            const Valor total = valorEntrega(rs, "Total");
            // A null or empty total counts as 0. The division is done in double and turned into
            // Moneda once, at the end.
            const Moneda sinIva =
                Moneda::desdeDouble((total.esNull() || total.esEmpty() ? 0.0 : total.CDbl()) / divisor);
            const QString importe = ModGlobal::FmtMoneda(Valor(sinIva), -1, false);
            g.setTextMatrix(fila, ColOtroConcepto::ImporteSinIVA, importe);
            g.setTextMatrix(fila, ColOtroConcepto::Clase, textoEntrega(rs, "IdTipoBono"));
            // Libre carries the book's own IdBono here, whereas the credit note's difference lines
            // put "0" in it.
            g.setTextMatrix(fila, ColOtroConcepto::Libre, textoEntrega(rs, "IdBono"));
            otroConcepto(fila, importe);
            g.setRows(g.Rows() + 1);
        }
    }
    gDB_Dll().CierraRecordset(rs);
    m_anfitrion.Sincroniza();
}
