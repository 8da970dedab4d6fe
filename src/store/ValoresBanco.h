#pragma once

#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "platform/Moeda.h"
#include "store/CriticasRegistros.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// How the register store routines and the record checks read the texts that the
// grids hand them: amounts in the Brazilian form ("1.234,56"), dates day first
// ("dd/mm/yyyy"), ids and counts as whole numbers. The Parametro... functions give
// the value to bind to a statement; a text that the column cannot take throws Erro
// ("Tipos incompatíveis"), so that the routine shows its own error box and writes
// nothing.

// Whether the text reads as a number (the annex services' one reading of numbers,
// PesquisasNumeros) / as a date, day first.
bool EhNumero(const QString& texto);
bool EhData(const QString& texto);

// The number a text holds rounded to a whole one, halves to even, as the checks'
// whole-number conversions round. Throws Erro when the text holds no number.
double NumeroArredondado(const QString& texto);

// Typed row members: an invalid date and a missing amount are bound as null.
QVariant ParametroData(const QDate& data);
QVariant ParametroValor(const std::optional<Moeda>& valor);

// Amount: blank is null; an amount otherwise, or throws.
QVariant ParametroValor(const QString& texto);
// Amount that falls back to 0 when the text is not a number (blank included).
QVariant ParametroValorOuZero(const QString& texto);
// Date: blank is null; a date otherwise (kept as "yyyy-MM-dd HH:mm:ss"), or throws.
QVariant ParametroData(const QString& texto);
// Date that is null when the text is not a date.
QVariant ParametroDataOuNulo(const QString& texto);
// Whole number, required: blank or anything else throws.
QVariant ParametroInteiro(const QString& texto);
// Whole number that may be blank (null).
QVariant ParametroInteiroOuNulo(const QString& texto);
// A measure that is no amount (a tank's litres): blank is null; a number, or throws.
QVariant ParametroNumero(const QString& texto);
// Text as the caller gives it (a null text is stored as the empty one).
QVariant ParametroTexto(const QString& texto);

// The heading of the fault list of a record check (FaltasRegistro).
inline const QString CabecalhoFaltas =
    QStringLiteral("Por favor, Informe corretamente: ") + QChar(13);

// The error of a value that its column cannot take.
[[noreturn]] void ErroTiposIncompativeis();

// Statements of the register stores, naming every column (checked by Identificador);
// every value is bound. The update ends with "WHERE <chave> = ?".
QString SqlInsercao(const QString& tabela, const QStringList& colunas);
QString SqlAtualizacao(const QString& tabela, const QStringList& colunas, const QString& chave);

// The next code of a table could not be had. When the read itself failed, the error
// also carries that read's box (TextoErroProximoCodigo and its error), which the
// window shows before the box of the store routine that stopped.
class ErroProximoCodigo : public Erro
{
public:
    ErroProximoCodigo(Erro erro, QString contextoLeitura, std::optional<Erro> leitura)
        : Erro(std::move(erro)), m_contextoLeitura(std::move(contextoLeitura)),
          m_leitura(std::move(leitura))
    {
    }
    const QString& contextoLeitura() const { return m_contextoLeitura; }
    // Absent when the read answered no code without failing.
    const std::optional<Erro>& leitura() const { return m_leitura; }

private:
    QString m_contextoLeitura;
    std::optional<Erro> m_leitura;
};

// ProximoCodigo of the table for a row about to be inserted; when it fails throws
// ErroProximoCodigo, so that nothing is written under a made-up id.
int ProximoCodigoGravacao(const Banco& banco, const QString& tabela, const QString& coluna);

// The course of the record checks that answer a FaltasRegistro: the tests append
// their items to an empty list, and with any item it gets the heading and the row is
// refused. An error of the check's own is told to `falha` (which shows its box) and
// refuses the row, with the items gathered so far (without the heading).
template <typename F>
FaltasRegistro ExecutaValidacao(const QString& textoErro, const FalhaCritica& falha, F&& testes)
{
    FaltasRegistro r;
    QString& m = r.texto;
    try {
        testes(m);
    } catch (...) {
        InformaFalhaAtual(textoErro, falha);
        r.valido = false;
        return r;
    }
    if (m.isEmpty()) return r;
    m = CabecalhoFaltas + m;
    r.valido = false;
    return r;
}

// The description of the error being handled (call it inside a catch block).
QString DescricaoErroAtual();
