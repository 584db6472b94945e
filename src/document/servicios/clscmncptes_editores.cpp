// The properties of the cell editors and quick-entry boxes by grid column, and showing or hiding a
// column.

#include "document/servicios/clscmncptes.h"

#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes_interno.h"
#include "platform/trampa.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

namespace {

struct Propiedades {
    int columna;
    const char *dataField;
    const char *tag;
    int maxLength;
};

constexpr Propiedades Tareas[] = {
    {ColTarea::Codigo, "IdTarea", "v_ta_tareas", 4},
    {ColTarea::Descripcion, "Descripcion", "", 0},
    {ColTarea::Cantidad, "HorasEstimadas", "", 0},
    {ColTarea::Importe, "ValorHora", "", 0},
    {ColTarea::Total, "Total", "", 0},
};

constexpr Propiedades Articulos[] = {
    {ColArticulo::Codigo, "IdArticulo", "v_ma_articulos", 35},
    {ColArticulo::Descripcion, "Descripcion", "", 50},
    {ColArticulo::Lista, "IdListaPrecioArticulo", "V_MA_PRECIOS", 4},
    {ColArticulo::Espesor, "Espesor", "", 0},
    {ColArticulo::Ancho, "Ancho", "", 0},
    {ColArticulo::Unidad, "IdUnidad", "V_TA_UNIDAD", 4},
    {ColArticulo::Deposito, "IdDepositoArt", "V_TA_DEPOSITO", 4},
    {ColArticulo::ImporteLista, "ImporteLista", "", 0},
    {ColArticulo::Cantidad, "Cantidad", "", 0},
    {ColArticulo::Largo, "Largo", "", 0},
    {ColArticulo::UnidadEquiv, "IdUnidadEquiv", "V_TA_UNIDAD", 4},
    {ColArticulo::CantidadEquiv, "CantidadEquiv", "", 0},
    {ColArticulo::PorcDtoRenglon, "ProcDtoArticuloRenglon", "", 0},
    {ColArticulo::PorcDto, "PorcDtoArticulo", "", 0},
    {ColArticulo::UnidadPrecio, "Ud_Pr", "V_TA_UNIDAD", 4},
    {ColArticulo::ImporteUnidad, "Importe_Ud", "", 0},
    {ColArticulo::PrecioUnitario, "ArtImporte", "", 0},
    {ColArticulo::Total, "Total", "", 0},
    {ColArticulo::TotalFinal, "TotalFinal", "", 0},
    {ColArticulo::TasaIVA, "TasaIVA", "", 0},
    {ColArticulo::Impuestos, "Impuestos", "", 0},
    {ColArticulo::ITC, "ITC", "", 0},
};

constexpr Propiedades OtrosConceptos[] = {
    {ColOtroConcepto::Detalle, "OCDescripcion", "MA_CUENTAS/SOLOIMPUTABLES", 200},
    {ColOtroConcepto::ImporteSinIVA, "OCImporteSinIva", "", 0},
    {ColOtroConcepto::Importe, "OCImporte", "", 0},
};

template <size_t N> const Propiedades *buscar(const Propiedades (&tabla)[N], int columna)
{
    for (const Propiedades &p : tabla)
        if (p.columna == columna)
            return &p;
    return nullptr;
}

// The row of the control's kind for the column; null for another kind or a column without a row.
const Propiedades *propiedadesDe(const QString &nombre, int columna)
{
    auto es = [&](const char *n) { return nombre.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (es("TxtEdit"))
        return buscar(Tareas, columna);
    if (es("TxtEdit2") || es("TXTAUX1") || es("TXTAUX2") || es("TXTAUX3"))
        return buscar(Articulos, columna);
    if (es("TxtEdit3"))
        return buscar(OtrosConceptos, columna);
    return nullptr;
}

// The largest length a Qt line edit takes, its "no limit".
constexpr int SinLimiteLineEdit = 32767;

void fijarLargoMaximo(QObject *control, int largo)
{
    if (largo == 0 && control->inherits("QLineEdit"))
        largo = SinLimiteLineEdit;
    control->setProperty("maxLength", largo);
}

} // namespace

void ClsCmnCptes::TextPropiedades(QObject *Texto, int Columna)
{
    if (!Texto)
        throw ClsCmnCptesInterno::objetoNoFijado();
    if (Texto->metaObject()->indexOfProperty("maxLength") < 0)
        throw ErrorVB(438, QStringLiteral("Object doesn't support this property or method"));
    Texto->setProperty("DataField", QString());
    fijarLargoMaximo(Texto, 0);
    Texto->setProperty("Tag", QString());
    const Propiedades *p = propiedadesDe(Texto->objectName().trimmed(), Columna);
    if (!p)
        return;
    Texto->setProperty("DataField", QString::fromLatin1(p->dataField));
    Texto->setProperty("Tag", QString::fromLatin1(p->tag));
    fijarLargoMaximo(Texto, p->maxLength);
}

void ClsCmnCptes::SetColVisible(GrillaFlex *grd, int ColIndex, bool Visible, int, const MedidorTexto *)
{
    constexpr int AnchoVisible = 1000;
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("SetColVisible"));
    using ClsCmnCptesInterno::exigir;
    t.paso([&] { exigir(grd).setRedraw(false); });
    t.paso([&] {
        // -1 would size every column: a number outside the grid changes nothing.
        if (ColIndex < 0)
            throw ErrorVB(381, QStringLiteral("Subscript out of range"));
        exigir(grd).setColWidth(ColIndex, Visible ? AnchoVisible : 0);
    });
    t.paso([&] { exigir(grd).setRedraw(true); });
}
