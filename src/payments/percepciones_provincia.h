#pragma once
// The rules of the manual perception entry (FrmCargaPercepciones) without its window: the provinces
// of TA_ESTADOS by name, one line per province with the amount as typed, and their total. Amounts
// are read with the regional parser (decimal comma, the point accepted); a text it does not read
// counts 0 and is refused like 0.
//
//   PercepcionesProvincia::CargaPercepciones c;
//   c.LlenarComboProvincias();                         // c.provincias by name
//   c.Agregar(0, QStringLiteral("150,25"));            // "" ; one line, or its amount replaced
//   c.Agregar(1, QStringLiteral("-5"));
//   c.Total();                                         // 145,25

#include "platform/moneda.h"

#include <QList>
#include <QString>

namespace PercepcionesProvincia {

inline const QString TituloAvisoPercepcion = QStringLiteral("Aviso al operador!!!");
inline const QString MensajeProvincia =
    QStringLiteral("Debe seleccionar una provincia, verifiquelo y vuelva a intentarlo!!!");
inline const QString MensajeSinImporte =
    QStringLiteral("Debe Informar un importe, verifiquelo y vuelva a intentarlo!!!");
inline const QString TituloEliminar = QStringLiteral("Aviso al Operador!!!");
inline const QString MensajeSinSeleccion = QStringLiteral("Debe seleccionar un item para poder eliminarlo");
inline const QString PreguntaEliminar = QStringLiteral("Realmente desea eliminar el item seleccionado?");

struct Provincia {
    QString codigo, descripcion; // trimmed; a null one empty
};
// A perception line: province code, name and the amount exactly as typed.
struct Linea {
    QString provincia, descripcion, percepcion;
};

// The amount a text holds; 0 for an empty text and for one that is not a number.
Moneda importePercepcion(const QString &texto);

class CargaPercepciones {
public:
    QList<Provincia> provincias;
    QList<Linea> lineas;

    // The province list from TA_ESTADOS in DESCRIPCION order. A failing read goes to the general
    // error handler labelled "LlenarComboProvincias()" (Retry reads again, Ignore goes on, anything
    // else keeps the provinces read so far).
    void LlenarComboProvincias();
    // Adds the line of province `indice` (-1: none chosen) with the amount as typed, or replaces
    // the amount of its line. "" when done, else the refusal's message.
    QString Agregar(int indice, const QString &importe);
    // The sum of the lines' amounts.
    Moneda Total() const;
};

} // namespace PercepcionesProvincia
