/*
 * Runs the submission checks of annex 12 and appends the faults to the context's problem list.
 * Critica12 goes through the three control tables first, removing leftover line-8 rows on the way,
 * then asks whether the open period has any movement, and last compares the sphere's catalogue
 * with that movement.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/annex12/descricao/DescricaoAnexo12.h"
#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"

namespace {

// Line 8 is no line of the control statements: the window of an older version
// left it behind.
void apagaLinha8(const Banco& b, const TabelaAnexo& tabela)
{
    Transacao t(b);
    b.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = 8")
                  .arg(Identificador(tabela.nome), Identificador(tabela.campo())));
    t.confirma();
}

// The control tables' own rule: a row without caption or line number. The
// rows were read before any deletion: a line-8 row just deleted is still
// reported from what was read.
void controle(ContextoCritica& c, const TabelaAnexo& t, const QString& tituloDescricao)
{
    // Limits the deletion to one per table, however many blank captions follow; the flag is local,
    // so each control table starts afresh.
    bool linha8Apagada = false;
    CriticaTabela(c, t.critica.titulo, t, {.linha = [&](const Consulta& r) {
                      if (r.texto(Descricao12::ColunaDescricaoControle()).trimmed().isEmpty()) {
                          if (!linha8Apagada) apagaLinha8(c.banco, t);
                          linha8Apagada = true;
                          c.problemas.InsereProblema(tituloDescricao,
                                                     QStringLiteral("Descrição não informado."),
                                                     SolucaoDigitarAnexo);
                      }
                      // Tested apart from the caption, so a row lacking both yields two problems.
                      if (r.nulo(t.campo()))
                          c.problemas.InsereProblema(tituloDescricao,
                                                     QStringLiteral("Campo não informado."),
                                                     SolucaoDigitarAnexo);
                  }});
}

} // namespace

void Critica12(ContextoCritica& c)
{
    // Section 8 is cleared before its rows are read. Sections 6 and 7 are cleared only from within
    // controle, once a blank caption turns up.
    apagaLinha8(c.banco, Descricao12::Controle(8));
    controle(c, Descricao12::Controle(8), Descricao12::Controle(8).critica.titulo);
    controle(c, Descricao12::Controle(7), Descricao12::Controle(7).critica.titulo);
    // This table's caption rows carry a title of their own.
    controle(c, Descricao12::Controle(6),
             QStringLiteral("12 -  R. P. Não Proces. Inscritos com Disponibilidade de Caixa"));

    const QString& bim = c.sessao.chavePeriodo();
    const TabelaAnexo& movimento = Descricao12::Movimento();
    // A null scalar means that no row matched; one row is enough to prove movement.
    if (c.banco
            .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                         .arg(Identificador(movimento.nome), Identificador(movimento.periodo)),
                     {bim})
            .isNull())
        MovimentoAusente(c, Descricao12::Titulo());

    const CatalogoAnexo& k = Descricao12::Catalogo(RetornaEsfera(c.sessao) == QLatin1String("M"));
    // Without any movement NOT EXISTS holds for every catalogue line, so each one is reported on
    // top of the missing movement. The message puts the description (column 1) before the line
    // number (column 0).
    for (Consulta r = c.banco.consulta(
             QStringLiteral("SELECT k.%3, k.%4 FROM %1 k WHERE NOT EXISTS (SELECT 1 "
                            "FROM %2 m WHERE m.%5 = k.%3 AND m.%6 = ?)")
                 .arg(Identificador(k.tabela), Identificador(movimento.nome),
                      Identificador(k.colunaCampo), Identificador(k.colunaDescricao),
                      Identificador(movimento.campo()), Identificador(movimento.periodo)),
             {bim});
         !r.eof(); r.proximo())
        c.problemas.InsereProblema(QStringLiteral("XII - Despesa com Saúde"),
                                   QStringLiteral("Campo: ") + r.texto(1) +
                                       QStringLiteral(", Campo :") + r.texto(0),
                                   QStringLiteral(" - campo não foi informado no movimento."),
                                   QStringLiteral("Verificar os campos do formulário."));
}
