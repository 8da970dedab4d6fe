#pragma once

#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Erro.h"

#include <QList>
#include <QString>
#include <QVector>

struct Sessao;

// The open period and the annexes due in it, read into a session, and the list
// of the due-annexes window built from them. The period window and the start-up
// make the session the run's (shell/ui/PeriodoJanelas.h).

// The open period of the body database: the oldest row of tabControleMovimento
// that is not closed; none (year 0) when every period is closed. A failed read
// throws; CarregaPeriodoAberto (shell/ui/PeriodoJanelas.h) shows it after
// TextoErroPeriodos and leaves the run's period as it was.
inline const QString TextoErroPeriodos = QStringLiteral("Erro ao tentar Consultar Periodos.");
Bimestre LePeriodoAberto(const Banco& banco);

// Fills the session's due flags of its open bimester for the body's kind of menu
// (an annex that registered its own rule of due, `RegistroDescricoes::regrasBimestre`,
// by that rule), its RGF periodicity and its body's description. Runs after the
// period is read. A failure throws and stops where it is, the session filled as
// far as it got; CarregaAnexosBimestre (shell/ui/PeriodoJanelas.h) shows it after
// TextoErroAnexos.
inline const QString TextoErroAnexos = QStringLiteral("Erro ao tentar Carregar Anexos.");
void LeAnexosBimestre(Sessao& sessao);

// Texts of the due-annexes list.
inline const QString TextoObrigatorio = QStringLiteral("Obrigatório");
inline const QString TextoObrigatorioSeOcorreu =
    QStringLiteral("Obrigatório (se ocorreu no período)");
inline const QString TextoSemModificacoes = QStringLiteral("Sem Modificações ");
inline const QString TextoComModificacoes =
    QStringLiteral("Clique Para Visualizar as Modificações");
inline const QString TextoSemMovimentoAberto = QStringLiteral(
    "     Sr. Usuário,  não existe nenhum movimento aberto, para abrir um novo movimento, ou "
    "reabrir um movimento já fechado, use na opcão Controlar Movimento, ou consulte o manual do "
    "sistema.");

// One row of the due-annexes list.
struct AnexoDoBimestre
{
    int anexo = 0;  // annex number (due flag index)
    QString titulo; // tabIndice.descricao, trimmed
    QString obrigatoriedade;
    QString textoAlteracoes; // TextoSemModificacoes or TextoComModificacoes
    bool temDados = false;
    QString alteracoes; // tabIndice.alteracoes as stored

    bool temModificacoes() const { return textoAlteracoes == TextoComModificacoes; }
};

namespace AnexosDoBimestre {

// Body check: when the settings row names another body known to tabOrgaos, the
// warning naming it; empty otherwise. Throws on a database error.
QString AvisoOrgaoIncompativel(const Sessao& sessao);
// The description of the other body whose data the database holds: the settings
// row names a body other than the session's (letter case counts) that tabOrgaos
// knows. Empty otherwise. Throws on a database error.
QString DescricaoOrgaoIncompativel(const Sessao& sessao);

// The tabIndice key of an annex number. Stays here: it is the catalogue's own
// numbering, which has no row for Annex 23, so from Annex 24 on the key is one
// less than the number.
int ChaveCatalogo(int anexo);

// Whether the body database holds rows of the annex in the open period, in the
// table its folder registered (`tabelaDoAnexo`, the period as its rule writes
// it). An annex without a table of its own has none; a table not present in
// this database has none either. Throws on a database error.
bool AnexoTemDados(const Banco& banco, const Bimestre& periodo, int anexo);

// Rebuilds the session's due flags (LeAnexosBimestre), sets the flag of the
// declaration of sending for the kinds of menu that must send it (the caller
// makes the session the run's), and lists the due annexes that
// have a catalogue row, but those registered as never listed. A failed rebuild
// ("Erro ao tentar Carregar Anexos.") and a failed data test ("Erro Validando
// Anexo ", counting as no data) are gathered in `erros` and the list goes on; a
// failure of the list itself ("Erro ao tentar carregar lista.") ends it with the
// rows gathered so far. Lista() shows the errors in that order.
struct ListaAnexos
{
    QVector<AnexoDoBimestre> linhas;
    QList<ErroComContexto> erros;
};
ListaAnexos MontaLista(Sessao& sessao);

// The bimester label: "3º bimestre do ano 2016".
QString TextoBimestre(const Bimestre& periodo);

} // namespace AnexosDoBimestre
