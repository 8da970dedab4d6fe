#include "TabelasOrgao.h"

#include "platform/Banco.h"

#include <QSet>

namespace TabelasOrgao {

const QStringList& DeTodoOrgao()
{
    // The program's own tables, none of an annex: each annex folder keeps its own, and
    // tables were added to annexes from one version to the next.
    static const QStringList tabelas{
        QStringLiteral("tabChave"),
        QStringLiteral("tabControleMovimento"),
        QStringLiteral("tabGrupos"),
        QStringLiteral("tabUsuarios"),
        QStringLiteral("tabPermissoes"),
        QStringLiteral("tabMenu"),
        QStringLiteral("tabIndice"),
        QStringLiteral("tabOrgaos"),
        QStringLiteral("Pessoa"),
        QStringLiteral("cidades"),
        QStringLiteral("notaExplicativa"),
        QStringLiteral("tabResumo"),
        QStringLiteral("tabProblemas"),
        QStringLiteral("tabMensagem"),
        QStringLiteral("Banco"),
        QStringLiteral("Fontes"),
        QStringLiteral("ClassificacaoNaturezaCategoriaEconomica"),
        QStringLiteral("ClassificacaoNaturezaGrupoNaturezaDespesa"),
        QStringLiteral("ClassificacaoNaturezaModalidadeAplicacao"),
        QStringLiteral("ClassificacaoNaturezaElementoDespesa"),
        QStringLiteral("ClassificacaoNaturezaDesdobramentoDespesa"),
        QStringLiteral("ClassificacaoFuncionalFuncao"),
        QStringLiteral("ClassificacaoFuncionalSubfuncao"),
        QStringLiteral("ClassificacaoProgramaticaPrograma"),
        QStringLiteral("ClassificacaoProgramaticaProjeto"),
        QStringLiteral("ClassificacaoInstitucionalOrgao"),
        QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
    };
    return tabelas;
}

QStringList Faltantes(const Banco& banco, const QString& esquema)
{
    QSet<QString> existentes;
    for (Consulta c = banco.consulta(QStringLiteral("SELECT name FROM ") + Identificador(esquema) +
                                     QStringLiteral(".sqlite_master WHERE type = 'table'"));
         !c.eof(); c.proximo())
        existentes.insert(c.texto(0).trimmed().toLower());
    QStringList r;
    for (const QString& t : DeTodoOrgao())
        if (!existentes.contains(t.toLower())) r << t;
    return r;
}

QString Texto(const QStringList& faltantes)
{
    constexpr qsizetype Nomeadas = 5;
    QString r = faltantes.mid(0, Nomeadas).join(QStringLiteral(", "));
    if (faltantes.size() > Nomeadas)
        r += QStringLiteral(" e mais %1 tabela(s)").arg(faltantes.size() - Nomeadas);
    return r;
}

} // namespace TabelasOrgao
