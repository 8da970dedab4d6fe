#pragma once

#include "platform/Banco.h"

#include <QString>
#include <QVariantList>
#include <exception>
#include <functional>

// What the record checks of the registers share (each annex keeps its own checks
// with its logic). Action codes: "I" a row being written, "A" accepted like "I",
// "E" a row being deleted. Two kinds of answer:
// - a text of faults, empty when the row may be written (Annexes 01, 09 and 13); a
//   check that meets an error of its own tells the window's callback, which shows
//   the error box, and answers the error's description, so that the window refuses
//   the row (FalhaDaCritica);
// - a FaltasRegistro, its list headed by "Por favor, Informe corretamente: " and a
//   carriage return (Annexes 21, 25 and 28, through ExecutaValidacao of
//   store/ValoresBanco.h).

// What a record check that lists its faults answers: `valido` when the row may be
// written; otherwise `texto` holds the list. A check that met an error of its own
// has told the window's callback and answers not valido, with the items gathered until then.
struct FaltasRegistro
{
    bool valido = true;
    QString texto;
    explicit operator bool() const { return valido; }
};

// Empty for "I", "A" and "E" (blanks around allowed); otherwise the fault.
QString ValidaCodigoAcao(const QString& acao);

// "A" and "I" write a row.
bool AcaoGrava(const QString& acao);
// Nothing but blanks.
bool CampoVazio(const QString& texto);
// Whether the statement answers a row.
bool ExisteLinha(const Banco& banco, const QString& sql, const QVariantList& parametros);
// How a check tells the window of an error of its own (the context of the error box
// and the fault), so that the window shows the box.
using FalhaCritica = std::function<void(const QString& contexto, const std::exception& erro)>;
// The end of a check that answers its faults as text, on an error of its own (call
// it inside a catch block): tells `falha` (the context followed by the error's
// description, and the error) and answers the description, never empty.
QString FalhaDaCritica(const QString& contexto, const FalhaCritica& falha);
// Tells `falha` of the error being handled with the given context, as the box of
// the error being handled shows it (call it inside a catch block).
void InformaFalhaAtual(const QString& contexto, const FalhaCritica& falha);
