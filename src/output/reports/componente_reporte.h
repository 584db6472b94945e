#pragma once
// The report component: one object for the whole program (gComponenteReporte()) that runs a report
// file over the rows its selection formula picks and sends the pages to the current destination.
// Its current destination, printer and output file stay as the last caller left them.
//
//   Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
//   c.Destino = Reportes::ComponenteReporte::CodigoArchivo;
//   c.ArchivoSalida = QStringLiteral("/tmp/fc.pdf");
//   c.TipoSalida = Reportes::TipoArchivo::PDF;
//   c.Formulas = {QStringLiteral("NombreEmpresa = 'L'Amour SA'"), QString()};
//   c.Ejecutar(QStringLiteral("FC.RPT"), {}, QStringLiteral("{V_MV_CPTE.TC} = 'FC  '"), {}, {});
//   c.Finalizar(30);
//
// The rows are read through the program's open connection (gDB_Dll), the formula's values bound;
// rows of the print work table are those of this program instance or of none. The drawing (PDF,
// printer, preview) is the output_ui side's (fijarSalida); the HTML export and the layout need no
// window. The e-mail destination hands the PDF to the messaging subsystem (fijarEnvioCorreo).

#include "output/reports/maquetado_reporte.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>

namespace Reportes {

enum class TipoArchivo { PDF, HTML };

// What draws the laid-out pages: installed by output_ui (hook "Reportes::salida").
class SalidaReporte {
public:
    virtual ~SalidaReporte() = default;
    // A modal preview of the pages.
    virtual void VistaPrevia(const DocumentoReporte &documento) = 0;
    // The pages on the system's printer of that name (its default printer for a name it does not
    // know).
    virtual void Imprimir(const DocumentoReporte &documento, const QString &impresora) = 0;
    // The pages as a PDF file; false when the file could not be written.
    virtual bool EscribePdf(const DocumentoReporte &documento, const QString &ruta) = 0;
    // The text measurer of the fonts it draws with.
    virtual MedidorReporte Medidor() const = 0;
};
// Installs the drawing side; the previous one comes back.
std::shared_ptr<SalidaReporte> fijarSalida(std::shared_ptr<SalidaReporte> salida);

// The e-mail of an exported document (the messaging subsystem): the PDF's path. Installed by the
// program (hook "Reportes::envioCorreo").
using EnvioCorreo = std::function<void(const QString &rutaPdf)>;
EnvioCorreo fijarEnvioCorreo(EnvioCorreo envio);

// The pages as one HTML page: each page a box of its size, each text and image at its place.
QString ExportaHtml(const DocumentoReporte &documento);

// The assignment "Name = 'value'" of a formula list read as its name (trimmed) and value (between
// the first apostrophe after "=" and the last one, a doubled apostrophe read as one; without
// apostrophes, the trimmed text).
std::pair<QString, QString> LeeAsignacion(const QString &asignacion);

class ComponenteReporte {
public:
    // Destination codes.
    static constexpr std::int16_t CodigoVentana = 0;
    static constexpr std::int16_t CodigoImpresora = 1;
    static constexpr std::int16_t CodigoArchivo = 2;
    static constexpr std::int16_t CodigoCorreo = 3;

    std::int16_t Destino = CodigoVentana;
    QString NombreImpresora, DriverImpresora, PuertoImpresora; // the port is not used
    QString ArchivoSalida;                                     // the file destination's path
    TipoArchivo TipoSalida = TipoArchivo::PDF;
    QStringList Formulas; // assignments "Name = 'value'"; empty entries are passed over

    // Runs the report file (a path, or a name in the report folder) over the rows of the selection
    // and the sort fields, with up to five formula values that stand over the list's of the same
    // name and up to three sub-report names. A file that cannot be read as a template tells the
    // operator (naming the file) and prints nothing. A formula outside the language, or a failing
    // query, raises ErrorVB to the caller.
    void Ejecutar(const QString &Archivo, const QStringList &OrdenCampos, const QString &Seleccion,
                  const std::array<std::optional<QString>, 5> &Valores,
                  const std::array<QString, 3> &Subinformes);

    // The pages of a run without sending them anywhere (what Ejecutar sends).
    DocumentoReporte Maquetar(const QString &Archivo, const QStringList &OrdenCampos,
                              const QString &Seleccion, const std::array<std::optional<QString>, 5> &Valores,
                              const std::array<QString, 3> &Subinformes);

    // Sends pages laid out by Maquetar to the current destination; a failure to write raises ErrorVB.
    // A caller with an error dialog of its own lays out and sends apart, so that a file that cannot
    // be read as a template reaches it (ErrorPlantilla) instead of the component's own notice.
    void Enviar(const DocumentoReporte &documento);

    // Ends a call's runs: the formula list is emptied; the number is kept.
    void Finalizar(int numero);
    int UltimaFinalizacion() const { return m_finalizacion; }

private:
    // The drawing side the destination needs is installed (a missing one is told as a missing hook).
    bool salidaInstalada() const;
    int m_finalizacion = 0;
};

// The program's one component (created on first use; each test starts with a fresh one).
ComponenteReporte &gComponenteReporte();

} // namespace Reportes
