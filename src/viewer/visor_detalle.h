#pragma once
// The rows of the viewer's detail list (ListView2) for the document selected in its list: article
// lines, task lines and notes (bold where the filters match), headings with blue asterisk cells,
// spacers, the document it was made from, applications, a receipt's means of payment, and for a
// reception its equipment and analyses. Each block reads its own query and appends its rows to the
// list's model; values that are null give empty cells.
//
//   Visor::DetalleComprobante d(detalle, filtros);      // detalle: the ListView2 model, emptied
//   d.Lineas(QStringLiteral("OT"), id, 0);
//   d.Relacionado(tcOrigen, idOrigen, true);
//   d.Aplicaciones(QStringLiteral("OT"), id, 0);
//   QString tarea = d.ultimaTarea();                    // mIdTarea
//
// A failing query raises; the window runs each block on its own and goes on with the next.

#include "platform/ado/ado.h"
#include "util/modelo_listview.h"

#include <cstdint>
#include <optional>
#include <QString>

namespace Visor {

// Columns of the detail list (model columns from 0).
enum ColumnaDetalle {
    DetTC = 0,
    DetNroCpte,
    DetCodArticulo,
    DetDescripcion,
    DetUnidad,
    DetCantidad,
    DetImporte,
    DetImporteSinIva,
    DetCosto,
    DetDeposito,
};
inline constexpr std::uint32_t ColorEncabezado = 0x0000FF;
inline const QString Asteriscos = QStringLiteral("************************");
inline const QString TextoSeparador = QStringLiteral("  ");

// The marking filters of the window: the article code box and the text-in-lines box, trimmed.
struct FiltrosDetalle {
    bool articulo = false;
    QString textoArticulo;
    QString textoDescripcion;
    bool descripcion = false;
};

// Whether a code is one of the receipt types ("CB", "CBCT", "CBFP"), without regard to case.
bool EsRecibo(const QString &tc);
// The document's complement from the list's "Complemento" text: its leading number rounded; 0 when
// it does not begin with a number.
int ComplementoDeTexto(const QString &texto);

// The header of a reception with its equipment and analyses.
struct CabeceraRecepcion {
    QString idAnalisisDanos; // null-safe texts
    QString idAnalisisTecnico;
    QString fechaAnalisisDanos;
    QString fechaAnalisisTecnico;
    QString codigoMant;
    QString nombreEquipo;
    QString marca;
    QString serie;
    QString modelo;
};

class DetalleComprobante {
public:
    DetalleComprobante(ModeloListView &lista, FiltrosDetalle filtros)
        : m_lista(lista), m_filtros(std::move(filtros))
    {
    }

    // A heading: "**", asterisks, the title in "Descripcion", asterisks; sub-items blue.
    void Encabezado(const QString &titulo);
    // A row of two blanks and nothing else.
    void Separador();
    // The article lines, task lines and notes of the document, each block in ID order.
    void Lineas(const QString &tc, const QString &id, int complemento);
    void Articulos(const QString &tc, const QString &id, int complemento);
    void Tareas(const QString &tc, const QString &id, int complemento);
    void Notas(const QString &tc, const QString &id, int complemento);
    // The document of that type and identifier (complement 0 when conComplementoCero, any when
    // not), shown as a spacer and its row (date, type and identifier, amount); false when not found.
    bool Relacionado(const QString &tc, const QString &id, bool conComplementoCero);
    // "** Comprobantes Aplicados **" and a row per application: for a receipt the documents it was
    // applied to, for any other type the documents applied to it.
    void Aplicaciones(const QString &tc, const QString &id, int complemento);
    // "** Medios de Pago **" and the receipt's entry lines of other accounts than the document's.
    void MediosDePago(const QString &cuenta, const QString &tc, const QString &id);

    // A reception's header (type "REC", complement 0); nullopt when it has no row.
    static std::optional<CabeceraRecepcion> LeerCabeceraRecepcion(const QString &id);
    // "** RECEPCIÓN DE EQUIPO **", the equipment (when it has a code) and each analysis made.
    void Recepcion(const CabeceraRecepcion &c);

    // The trimmed IDTAREA of the last task line listed; "" when none.
    const QString &ultimaTarea() const { return m_ultimaTarea; }

    // The statements, their values bound to their markers.
    static ADODB::Sentencia SentenciaLineas(const char *tabla, const QString &tc, const QString &id,
                                            int complemento);
    static ADODB::Sentencia SentenciaMediosDePago(const QString &cuenta, const QString &tc,
                                                  const QString &id);

private:
    ModeloListView::Fila nuevaFila() const;
    // Marks the row (text and sub-items) by the filters, testing the code and the description.
    void marcar(ModeloListView::Fila &fila, const QString &codigo, const QString &descripcion) const;
    void agregar(ModeloListView::Fila fila);

    ModeloListView &m_lista;
    FiltrosDetalle m_filtros;
    QString m_ultimaTarea;
};

} // namespace Visor
