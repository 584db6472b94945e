/*
 * Reads a text file of article codes and quantities and enters its lines in the articles grid
 * through the same cell entry the grid uses. The chosen format gives the field order and
 * separator; the bytes become lines, and each line is split, looked up as an article, written to
 * the last row and then validated, code before quantity. Between lines the last row is kept free
 * for the next one, and a refused line leaves its row to be reused. Errors pass through one trap,
 * which decides whether the import goes on.
 */
#include "sales/lineas/importa_lineas.h"

#include "document/cargador/modglobal_busquedas.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "util/errores.h"

#include <array>
#include <QFile>

namespace Stock {

FormatoImportacion ObtieneFormatoImportacion(const QString &ImportaMov)
{
    // The orders are matched as whole strings because C serves for both code and quantity: "CDC"
    // is code, description, quantity, while "CCD" is quantity, code, description. The text is
    // compared with the setting in full, so its inner spaces count.
    static const std::array<FormatoImportacion, 7> formatos = {{
        {QStringLiteral("Codigo,Descripcion,Cantidad (Sep: TAB)"), QStringLiteral("CDC"),
         QStringLiteral("\t")},
        {QStringLiteral("Codigo,Descripcion,Cantidad (Sep: ,) coma"), QStringLiteral("CDC"),
         QStringLiteral(",")},
        {QStringLiteral("Codigo,Cantidad             (Sep: TAB)"), QStringLiteral("CC"),
         QStringLiteral("\t")},
        {QStringLiteral("Codigo,Cantidad             (Sep: ,) coma"), QStringLiteral("CC"),
         QStringLiteral(",")},
        {QStringLiteral("Codigo,Cantidad             (Sep: +) Simbolo mas"), QStringLiteral("CC"),
         QStringLiteral("+")},
        {QStringLiteral("Codigo (Solo para productos Pesables)"), QStringLiteral("C"), QString()},
        {QStringLiteral("Cantidad; Codigo; Descripcion; otro (sep ;)"), QStringLiteral("CCD"),
         QStringLiteral(";")},
    }};
    for (const FormatoImportacion &f : formatos)
        if (f.texto.compare(ImportaMov, Qt::CaseInsensitive) == 0)
            return f;
    // A setting that matches no text falls back to the first format, with tabs and three fields.
    return formatos[0];
}

} // namespace Stock

namespace Ventas {

namespace {

// Visual Basic's numbers: 13 is a type mismatch, which the import passes over, and 9 a subscript
// out of range, which campo raises.
constexpr long ErrorTipos = 13;
constexpr long ErrorSubindice = 9;

// The characters Windows-1252 puts at 0x80 to 0x9F (the five it leaves unassigned read as themselves).
constexpr std::array<char16_t, 32> Cp1252Altos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString desdeCp1252(const char *datos, qsizetype largo)
{
    QString s;
    s.reserve(largo);
    for (qsizetype i = 0; i < largo; ++i) {
        // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed,
        // and the range test below would miss them.
        const auto b = static_cast<unsigned char>(datos[i]);
        // Byte 0x80 becomes U+20AC, the euro sign, through the table; 0xF3 lies outside it and
        // keeps its value, U+00F3.
        s.append(b >= 0x80 && b <= 0x9F ? QChar(Cp1252Altos[b - 0x80]) : QChar(char16_t(b)));
    }
    return s;
}

// VB's Str of an amount: "." as decimal point, a leading blank unless negative.
QString textoStr(const Moneda &m)
{
    const QString t = m.textoInvariante();
    return m < Moneda() ? t : QStringLiteral(" ") + t;
}

QString campo(const QStringList &campos, int i)
{
    // A line with too few fields raises an error instead of giving an empty value: a "CDC" line
    // with two fields passes the minimum in linea and fails here at index 2.
    if (i >= campos.size())
        throw ErrorVB(ErrorSubindice, QStringLiteral("Subíndice fuera del intervalo"));
    return ToziJix2::LimpiaTexto(campos[i]);
}

} // namespace

// A line ends at a carriage return, with or without a line feed after it; a line feed alone stays
// in the text. "A\r\nB" gives "A" and "B", and "A\r\n" gives one line, with no empty one at the
// end.
QStringList LineasDeTexto(const QByteArray &contenido)
{
    QStringList lineas;
    const char *d = contenido.constData();
    const qsizetype n = contenido.size();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] != '\r')
            continue;
        lineas << desdeCp1252(d + inicio, i - inicio);
        if (i + 1 < n && d[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < n)
        lineas << desdeCp1252(d + inicio, n - inicio);
    return lineas;
}

ImportaLineas::ImportaLineas(AreaLineas &area) : m_area(area)
{
}

void ImportaLineas::importar()
{
    // A format function set by the host takes precedence over the "ImportaMov" setting.
    const Stock::FormatoImportacion f =
        ObtieneFormatoImportacion
            ? ObtieneFormatoImportacion()
            : Stock::ObtieneFormatoImportacion(LectorCfg()(QStringLiteral("ImportaMov")));
    if (Dialogos::MsgBox(
            QStringLiteral("Este proceso toma el contenido del archivo de texto seleccionado para "
                           "ingresarlo a la grilla\r\n") +
                f.texto,
            vbYesNo, QStringLiteral("Atención")) != vbYes)
        return;
    ToziJix2::DialogoArchivo dialogo;
    dialogo.Filtro = QStringLiteral("Archivos de Texto|*.Txt;");
    dialogo.Titulo = QStringLiteral("Buscar Archivos");
    dialogo.IndiceFiltro = 1;
    dialogo.Opcion = true;
    dialogo.MostrarAbrir();
    if (dialogo.NombreArchivo.isEmpty())
        return;

    // Errors of type (13) are passed over; the others go to the general handler as "Especial".
    ModGlobal::TrampaErrores t(
        QStringLiteral("Especial"), [](const ErrorVB &e, const std::optional<QString> &r) {
            // The wait cursor is taken off before a message can appear and comes back only if the
            // operator chooses to retry or ignore.
            ToziJix2::CursorEspera(0);
            if (e.Number == ErrorTipos)
                return int(vbIgnore);
            const int respuesta = ModGlobal::ManejaError(e, ModGlobal::BotonesError, r);
            if (respuesta == vbRetry || respuesta == vbIgnore)
                ToziJix2::CursorEspera(1);
            return respuesta;
        });
    ToziJix2::CursorEspera(1);
    QFile archivo(dialogo.NombreArchivo);
    QStringList lineas;
    t.paso([&] {
        // Raised as an error so that a failed open goes through the same trap as the other steps.
        if (!archivo.open(QIODevice::ReadOnly))
            throw ErrorVB(53, QStringLiteral("No se encontró el archivo"));
        lineas = LineasDeTexto(archivo.readAll());
    });
    // The grid's last row is where each line goes in: a line already there keeps its row.
    t.paso([&] {
        GrillaFlex &g = m_area.MSFlexGrid2;
        if (!g.TextMatrix(g.Rows() - 1, ColArticulo::Codigo).trimmed().isEmpty())
            g.setRows(g.Rows() + 1);
    });
    for (const QString &texto : lineas) {
        // Once the trap has decided to stop, the remaining lines are not tried.
        if (!t.ok())
            break;
        t.paso([&] { linea(f, texto); });
        // Repeated here because an error inside linea skips its own reset, and the flag would stay
        // on for later typing.
        m_area.mCargaAutomatica = false;
        t.paso([&] {
            if (EventosPendientes)
                EventosPendientes();
        });
    }
    archivo.close();
    // A stopped import ends without the completion message; lines already entered stay in the
    // grid.
    if (!t.ok())
        return;
    Dialogos::MsgBox(QStringLiteral("Proceso Completado!"), vbOKOnly);
    ToziJix2::CursorEspera(0);
}

void ImportaLineas::linea(const Stock::FormatoImportacion &f, const QString &texto)
{
    const bool soloCodigo = f.orden == u"C";
    const QStringList campos = soloCodigo ? QStringList{texto} : texto.split(f.separador);
    // Blank lines and lines without the separator are skipped silently.
    if (!soloCodigo && campos.size() < 2)
        return;
    QString codigo;
    QString descripcion;
    QString textoCantidad;
    if (f.orden == u"CDC") {
        codigo = campo(campos, 0);
        descripcion = campo(campos, 1);
        textoCantidad = campo(campos, 2);
    } else if (f.orden == u"CC") {
        codigo = campo(campos, 0);
        textoCantidad = campo(campos, 1);
    } else if (f.orden == u"CCD") {
        textoCantidad = campo(campos, 0);
        codigo = campo(campos, 1);
        descripcion = campo(campos, 2);
    } else {
        codigo = campo(campos, 0);
    }
    // The quantity keeps its four decimals.
    Moneda cantidad = ToziJix2::ValorNumero(textoCantidad);
    // Left before the grid is touched, so a line without a code uses up no row.
    if (codigo.trimmed().isEmpty())
        return;

    GrillaFlex &g = m_area.MSFlexGrid2;
    const int fila = g.Rows() - 1;
    g.setRow(fila);
    codigo = codigo.trimmed();
    {
        ADODB::Recordset rs;
        double delCodigo = 0;
        const QString tc = FNTC ? FNTC() : QString();
        bool hallado = false;
        if (BuscaArticuloPorCodigo) {
            hallado = BuscaArticuloPorCodigo(codigo, rs, delCodigo, tc);
        } else {
            // The code in every form an operator could have typed it in.
            QString resuelto = codigo, descripcionArticulo, udBase, lote;
            bool codigoPrimero = false;
            Moneda importe;
            std::int16_t unidadNegocio = 0;
            hallado = ModGlobal::BuscaArticuloPorCodigo(resuelto, rs, true, codigoPrimero,
                                                        descripcionArticulo, QString(), udBase, QString(),
                                                        delCodigo, importe, lote, tc, unidadNegocio);
        }
        if (hallado) {
            // The stored code and description replace those of the file; when nothing is found,
            // the file's own values go into the grid.
            codigo = rs.Fields(QStringLiteral("IdArticulo")).Value().textoNoNulo().trimmed();
            descripcion = rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo();
            // A quantity carried by the code itself wins over the file's: with 1 in the file and
            // 0.75 from the code, the line gets 0.75.
            if (delCodigo != 0)
                cantidad = Moneda::desdeDouble(delCodigo);
        }
        if (rs.State() == ADODB::adStateOpen)
            rs.Close();
    }
    const QString textoCelda = textoStr(cantidad);
    g.setTextMatrix(fila, ColArticulo::Codigo, codigo);
    g.setTextMatrix(fila, ColArticulo::Descripcion, descripcion.trimmed());
    g.setTextMatrix(fila, ColArticulo::Cantidad, textoCelda);

    // Marks the entry as a program load while both cells are validated.
    m_area.mCargaAutomatica = true;
    // The quantity is entered only once the code is accepted. A quantity of 0, as when the format
    // has none and the code carries none, is entered as 1.
    if (m_area.IngresaCeldaArticulo(fila, ColArticulo::Codigo, codigo))
        m_area.IngresaCeldaArticulo(fila, ColArticulo::Cantidad,
                                    cantidad == Moneda() ? QStringLiteral("1") : textoCelda);
    m_area.mCargaAutomatica = false;
    // The next line goes into a new last row; after a refusal it reuses this one.
    if (!m_area.mHayError && !g.TextMatrix(g.Rows() - 1, ColArticulo::Codigo).trimmed().isEmpty())
        g.setRows(g.Rows() + 1);
}

} // namespace Ventas
