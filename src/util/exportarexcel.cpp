#include "util/exportarexcel.h"

#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "util/avisoprogreso.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace ModExportarExcel {

namespace {

const QString Rutina = QStringLiteral("ExportaListViewAExcel");
const QString TituloAviso = QStringLiteral("Exportando a Excel");
const char *const FormatoFecha = "dd/mm/yyyy";
const char *const FormatoNumero = "#,##0.00";
constexpr double AnchoEstandar = 8.43;        // the sheet's standard column width, in characters
constexpr lxw_color_t AzulIndice5 = 0x0000FF; // colour index 5 of the default palette
constexpr int MaximoColumnas = 16384;

// The workbook being written, with what the sheet's columns end up with: width and number format.
// Auto-fitting follows the sheet's rule: a column takes the width of its widest text written so far;
// a column with nothing in it goes back to the standard width.
class Libro {
public:
    explicit Libro(const QString &ruta)
    {
        const QByteArray r = QDir::toNativeSeparators(ruta).toUtf8();
        m_libro = workbook_new(r.constData());
        if (!m_libro)
            return;
        m_hoja = workbook_add_worksheet(m_libro, nullptr);
        m_encabezado = workbook_add_format(m_libro);
        format_set_font_size(m_encabezado, 11);
        format_set_bold(m_encabezado);
        format_set_font_color(m_encabezado, LXW_COLOR_WHITE);
        format_set_pattern(m_encabezado, LXW_PATTERN_SOLID);
        format_set_bg_color(m_encabezado, AzulIndice5);
        format_set_border(m_encabezado, LXW_BORDER_THIN);
        m_fecha = workbook_add_format(m_libro);
        format_set_font_size(m_fecha, 11);
        format_set_num_format(m_fecha, FormatoFecha);
        m_numero = workbook_add_format(m_libro);
        format_set_font_size(m_numero, 11);
        format_set_num_format(m_numero, FormatoNumero);
    }
    ~Libro()
    {
        if (m_libro)
            workbook_close(m_libro); // only when cerrar() was not reached
    }
    Libro(const Libro &) = delete;
    Libro &operator=(const Libro &) = delete;

    bool abierto() const { return m_hoja != nullptr; }

    // Row and column 1-based, as the sheet counts them.
    void encabezado(int columna, const QString &texto)
    {
        exigirCelda(1, columna);
        const QByteArray t = texto.toUtf8();
        worksheet_write_string(m_hoja, 0, lxw_col_t(columna - 1), t.constData(), m_encabezado);
        medir(columna, double(texto.size()) * 1.1);
    }
    void texto(int fila, int columna, const QString &texto)
    {
        exigirCelda(fila, columna);
        const QByteArray t = texto.toUtf8();
        worksheet_write_string(m_hoja, lxw_row_t(fila - 1), lxw_col_t(columna - 1), t.constData(), nullptr);
        medir(columna, double(texto.size()));
    }
    void numero(int fila, int columna, double valor)
    {
        exigirCelda(fila, columna);
        worksheet_write_number(m_hoja, lxw_row_t(fila - 1), lxw_col_t(columna - 1), valor, m_numero);
        // "1.234.567,89": integer digits, their group separators and two decimals.
        const int digitos = valor < 1 ? 1 : int(std::floor(std::log10(valor))) + 1;
        medir(columna, double(digitos + (digitos - 1) / 3 + 3));
    }
    void fecha(int fila, int columna, const QDate &d)
    {
        exigirCelda(fila, columna);
        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
        worksheet_write_datetime(m_hoja, lxw_row_t(fila - 1), lxw_col_t(columna - 1), &dt, m_fecha);
        medir(columna, 10);
    }
    void anchoColumna(int columna, double ancho)
    {
        exigirCelda(1, columna);
        m_columnas[columna].ancho = ancho;
    }
    void formatoFechaColumna(int columna)
    {
        exigirCelda(1, columna);
        m_columnas[columna].fecha = true;
    }
    void autoajustar()
    {
        for (auto &[numero, c] : m_columnas)
            c.ancho = c.contenido > 0 ? c.contenido + 1 : AnchoEstandar;
    }
    void apaisado() { worksheet_set_landscape(m_hoja); }

    // Writes the file; false when it could not be written.
    bool cerrar()
    {
        for (const auto &[numero, c] : m_columnas)
            worksheet_set_column(m_hoja, lxw_col_t(numero - 1), lxw_col_t(numero - 1), c.ancho,
                                 c.fecha ? m_fecha : nullptr);
        const lxw_error e = workbook_close(m_libro);
        m_libro = nullptr;
        return e == LXW_NO_ERROR;
    }

private:
    struct Columna {
        double ancho = AnchoEstandar;
        bool fecha = false;
        double contenido = 0; // the widest text written, in characters
    };
    static void exigirCelda(int fila, int columna)
    {
        if (fila < 1 || fila > LXW_ROW_MAX || columna < 1 || columna > MaximoColumnas)
            throw ErrorVB(1004, QStringLiteral("Error definido por la aplicación o el objeto"), Rutina);
    }
    void medir(int columna, double ancho)
    {
        Columna &c = m_columnas[columna];
        c.contenido = std::max(c.contenido, ancho);
    }

    lxw_workbook *m_libro = nullptr;
    lxw_worksheet *m_hoja = nullptr;
    lxw_format *m_encabezado = nullptr;
    lxw_format *m_fecha = nullptr;
    lxw_format *m_numero = nullptr;
    std::map<int, Columna> m_columnas;
};

bool columnaVisible(const ColumnaLista &c)
{
    return c.Width > AnchoColumnaOculta;
}

// The amount a cell shows ("1.234,50"); 0 for a text that is not wholly a number, so a date such as
// 05/03/2024 is never read as the amount 5.
double importeDeCelda(const QString &texto)
{
    const std::optional<QString> invariante = Regional::numeroInvariante(texto);
    return invariante ? Moneda::desdeInvariante(*invariante).aDouble() : 0;
}

// A dd/mm/yyyy text: a valid date whose first "/" is its third character or later (so 1/5/2024 is
// not one).
std::optional<QDate> fechaDeCelda(const QString &texto)
{
    if (texto.indexOf(u'/') < 2)
        return std::nullopt;
    const std::optional<QDateTime> f = Regional::leerFecha(texto);
    if (!f)
        return std::nullopt;
    return f->date();
}

void avisarOperador(const QString &texto)
{
    Dialogos::MsgBox(texto, vbExclamation, QStringLiteral("Exportar a Excel"));
}

} // namespace

QString ExportaListViewAExcel(const Lista &Lista, bool VistaPrevia, bool SoloTildados,
                              std::int16_t ColumnaFecha1, std::int16_t ColumnaFecha2,
                              std::int16_t ColumnaFecha3)
{
    // Every step runs; one that fails is skipped (what matters to the operator is reported below).
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(Rutina);
    AvisoProgreso &aviso = AvisosProgreso::actual();

    QString ruta;
    {
        QTemporaryFile archivo(QDir::tempPath() + QStringLiteral("/Exportacion_XXXXXX.xlsx"));
        archivo.setAutoRemove(false);
        if (archivo.open())
            ruta = archivo.fileName();
    }
    std::optional<Libro> libro;
    if (!ruta.isEmpty())
        libro.emplace(ruta);
    if (!libro || !libro->abierto()) {
        avisarOperador(QStringLiteral("No se pudo crear la planilla en la carpeta temporal (%1).")
                           .arg(QDir::toNativeSeparators(QDir::tempPath())));
        if (!ruta.isEmpty())
            QFile::remove(ruta);
        return {};
    }

    // The header texts and widths by display position, for the K shown columns (positions 0..K+1).
    const int K =
        int(std::count_if(Lista.ColumnHeaders.cbegin(), Lista.ColumnHeaders.cend(), columnaVisible));
    std::vector<QString> textos(size_t(K + 2));
    std::vector<std::int32_t> anchos(size_t(K + 2), 0);
    for (const ColumnaLista &c : Lista.ColumnHeaders) {
        if (columnaVisible(c) && c.Position >= 0 && c.Position <= K + 1) {
            textos[size_t(c.Position)] = c.Text;
            anchos[size_t(c.Position)] = std::int32_t(std::nearbyint(c.Width));
        }
    }

    // Header: cells 1 to K + 1 of row 1 bordered, filled, white and bold; widths of columns 1 to K.
    for (int i = 1; i <= K + 1; ++i)
        t.paso([&] { libro->encabezado(i, textos[size_t(i)]); });
    for (int i = 1; i <= K; ++i)
        t.paso([&] { libro->anchoColumna(i, anchos[size_t(i)] / TwipsPorCaracter); });

    // Date columns given beforehand.
    for (std::int16_t c : {ColumnaFecha1, ColumnaFecha2, ColumnaFecha3}) {
        if (c >= 0) {
            t.paso([&] { libro->formatoFechaColumna(c); });
            libro->autoajustar();
        }
    }

    t.paso([&] { aviso.CartelInicio(TituloAviso, false); });
    int fila = 2;
    for (const FilaLista &item : Lista.ListItems) {
        if (SoloTildados && !item.Checked)
            continue;
        ++fila;
        QCoreApplication::processEvents();
        for (int j = 0; j < Lista.ColumnHeaders.size(); ++j) {
            const ColumnaLista &columna = Lista.ColumnHeaders[j];
            const QString celda = item.textoColumna(j);
            QCoreApplication::processEvents();
            t.paso([&] {
                bool cancelado = false;
                aviso.CartelMostrar(cancelado, Valor(TituloAviso), Valor(QStringLiteral("Espere Por Favor")),
                                    Valor(celda.trimmed()));
            });
            if (!columnaVisible(columna))
                continue;
            t.paso([&] {
                const int c = columna.Position;
                if (j == 0) {
                    libro->texto(fila, c, celda.trimmed());
                } else if (const double importe = importeDeCelda(celda); importe > 0) {
                    libro->numero(fila, c, importe);
                } else if (const std::optional<QDate> f = fechaDeCelda(celda)) {
                    libro->fecha(fila, c, *f);
                    libro->formatoFechaColumna(c);
                    libro->autoajustar();
                } else {
                    libro->texto(fila, c, celda.trimmed());
                }
            });
        }
    }
    t.paso([&] { aviso.CartelCerrar(); });

    if (VistaPrevia)
        libro->apaisado();
    if (!libro->cerrar()) {
        QFile::remove(ruta);
        avisarOperador(
            QStringLiteral("No se pudo escribir la planilla %1.").arg(QDir::toNativeSeparators(ruta)));
        return {};
    }
    if (!ToziJix2::AbrirConShell(ruta, 1))
        avisarOperador(
            QStringLiteral("La planilla quedó guardada en %1, pero no hay un programa para abrirla.")
                .arg(QDir::toNativeSeparators(ruta)));
    return ruta;
}

} // namespace ModExportarExcel
