#include "Anexo28.h"

#include "annexes/frames/RegistroLivre.h"
#include "annexes/frames/ValoresRegistro.h"
#include "platform/Valores.h"
#include "shell/Auxiliares.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"
#include "store/ValoresBanco.h"

#include <QStringList>
#include <optional>

namespace Anexo28 {

namespace {

const QChar CR(13);

template <typename E> QVariant at(const Linha& v, E c) { return v.value(int(c) - 1); }

QString texto(const QVariant& v) { return ValoresRegistro::Texto(v); }
std::optional<Moeda> moeda(const QVariant& v) { return ValoresRegistro::Valor(v); }

void confere(bool ok)
{
    if (!ok) throw FalhaJaMostrada();
}

const TabelaAnexo& tabela(int situacao)
{
    switch (situacao) {
    case SituacaoVeiculo::Locacao: return Descricao28::Locacoes();
    case SituacaoVeiculo::Cessao: return Descricao28::Cessoes();
    default: return Descricao28::Aquisicoes();
    }
}

// Acquisitions and leases keep the party's number as digits alone; a cession
// keeps it as typed.
bool guardaDigitos(int situacao)
{
    return situacao != SituacaoVeiculo::Cessao;
}

QString semPontuacao(const QString& t)
{
    QString s = t.trimmed();
    s.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    return s;
}

QString comPontuacao(const QString& t)
{
    const QString p = FormataCPFCNPJ(t.trimmed(), true);
    return p.isEmpty() ? t : p;
}

bool soDigitos(const QString& t)
{
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (!c.isDigit()) return false;
    return true;
}

QString documentoGravado(int situacao, const QVariant& mostrado)
{
    const QString t = texto(mostrado);
    return guardaDigitos(situacao) ? semPontuacao(t) : t;
}

AquisicaoAnexo28 aquisicao(const Linha& v, qint64 id)
{
    using C = ColAquisicao;
    AquisicaoAnexo28 a;
    a.id = id;
    a.bimReferencia = texto(at(v, C::Bim));
    a.processoOrigem = texto(at(v, C::Processo));
    a.cnpj = documentoGravado(SituacaoVeiculo::Aquisicao, at(v, C::Cnpj));
    a.nomeContratado = texto(at(v, C::Nome));
    a.dataAquisicao = at(v, C::Data).toDate();
    a.valorAquisicao = moeda(at(v, C::Valor));
    return a;
}

LocacaoAnexo28 locacao(const Linha& v, qint64 id)
{
    using C = ColLocacao;
    LocacaoAnexo28 l;
    l.id = id;
    l.bimReferencia = texto(at(v, C::Bim));
    l.processoOrigem = texto(at(v, C::Processo));
    l.cnpj = documentoGravado(SituacaoVeiculo::Locacao, at(v, C::Cnpj));
    l.nomeLocatario = texto(at(v, C::Nome));
    l.dataContrato = at(v, C::Contrato).toDate();
    l.inicioLocacao = at(v, C::Inicio).toDate();
    l.terminoLocacao = at(v, C::Termino).toDate();
    l.valorLocacao = moeda(at(v, C::Valor));
    return l;
}

CessaoAnexo28 cessao(const Linha& v, qint64 id)
{
    using C = ColCessao;
    CessaoAnexo28 c;
    c.id = id;
    c.bimReferencia = texto(at(v, C::Bim));
    c.processoOrigem = texto(at(v, C::Processo));
    c.cnpjCedente = documentoGravado(SituacaoVeiculo::Cessao, at(v, C::Cnpj));
    c.orgaoCedente = texto(at(v, C::Nome));
    c.inicioCessao = at(v, C::Inicio).toDate();
    c.terminoCessao = at(v, C::Termino).toDate();
    return c;
}

// A row of the open bimester takes the open period whatever the grid holds.
Linha doBimestre(Linha v)
{
    if (v.size() >= int(ColOrigem::Bim)) v[int(ColOrigem::Bim) - 1] = Estado().BimReferenciaAtual;
    return v;
}

bool validaOrigem(int situacao, const Linha& v, qint64 id)
{
    switch (situacao) {
    case SituacaoVeiculo::Locacao: return ValidaLocacaoAnexo28(locacao(v, id));
    case SituacaoVeiculo::Cessao: return ValidaCessaoAnexo28(cessao(v, id));
    default: return ValidaAquisicaoAnexo28(aquisicao(v, id));
    }
}

// The tank's litres as typed ("50", "45,5"); none for a text that is no number.
std::optional<double> litros(const QVariant& v)
{
    QString t = texto(v);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

QVariant textoLitros(const QVariant& campo)
{
    if (campo.isNull()) return {};
    bool ok = false;
    const double d = campo.toDouble(&ok);
    return ok ? QVariant(QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','))) : campo;
}

VeiculoAnexo28 veiculo(const Linha& v)
{
    using C = ColVeiculo;
    VeiculoAnexo28 r;
    r.id = at(v, C::Id).toLongLong();
    r.idOrigem = at(v, C::Origem).toLongLong();
    r.bimReferencia = texto(at(v, C::Bim));
    r.situacao = at(v, C::Situacao).toLongLong();
    r.processoOrigem = texto(at(v, C::Processo));
    r.idEspecie = at(v, C::CodEspecie).toLongLong();
    r.idTipo = at(v, C::CodTipo).toLongLong();
    r.idMarcaModelo = at(v, C::CodMarcaModelo).toLongLong();
    r.anoFabricacao = texto(at(v, C::Ano));
    r.placa = texto(at(v, C::Placa));
    r.renavam = texto(at(v, C::Renavam));
    r.idCombustivel = at(v, C::CodCombustivel).toLongLong();
    r.tanque = litros(at(v, C::Tanque));
    r.idCategoria = at(v, C::CodCategoria).toLongLong();
    return r;
}

// A new vehicle belongs to the chosen origin of the open bimester.
void daOrigem(Linha& v, const OrigemEscolhida& o)
{
    v.resize(int(ColVeiculo::Categoria));
    v[int(ColVeiculo::Origem) - 1] = o.id == 0 ? QVariant() : QVariant(o.id);
    v[int(ColVeiculo::Bim) - 1] = Estado().BimReferenciaAtual;
    v[int(ColVeiculo::Situacao) - 1] = o.situacao == 0 ? QVariant() : QVariant(qint64(o.situacao));
    v[int(ColVeiculo::Processo) - 1] = o.processo;
}

} // namespace

int ColunasOrigem(int situacao)
{
    return 2 + int(tabela(situacao).colunas.size());
}

QList<Linha> Origens(const Banco& banco, int situacao, const QString& bimReferencia)
{
    const TabelaAnexo& t = tabela(situacao);
    Consulta c = banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                    .arg((QStringList{t.campo(), t.periodo} + t.nomes()).join(QStringLiteral(", ")),
                                         t.nome, t.periodo, t.campo()),
                                {bimReferencia});
    QList<Linha> r;
    for (; !c.eof(); c.proximo()) {
        Linha v{c.inteiro(0), c.texto(1)};
        for (int i = 0; i < t.colunas.size(); ++i)
            v << ValorDoCampo(t.colunas.at(i).tipo, c.valor(i + 2));
        QVariant& doc = v[int(ColOrigem::Cnpj) - 1];
        if (guardaDigitos(situacao) && soDigitos(doc.toString())) doc = comPontuacao(doc.toString());
        r.append(v);
    }
    return r;
}

QString CriticaOrigem(int situacao, const Linha& linha, bool nova)
{
    const TabelaAnexo& t = tabela(situacao);
    const Linha v = nova ? doBimestre(linha) : linha;
    const qint64 id = nova ? ProximoCodigo(t.nome, t.campo()) : at(v, ColOrigem::Id).toLongLong();
    QString faltas = validaOrigem(situacao, v, id) ? QString() : Estado().MensagemValidacao;
    // A number of neither 11 nor 14 digits is no CPF and no CNPJ: stored, it would
    // reach the court empty or cut.
    const QString doc = semPontuacao(texto(at(v, ColOrigem::Cnpj)));
    if (!doc.isEmpty() && doc.size() != 11 && doc.size() != 14) {
        if (faltas.isEmpty()) faltas = CabecalhoMensagemValidacao;
        faltas += QStringLiteral("*Número de Caracteres insuficiente para determinar se é CPF ou CNPJ.") + CR;
    }
    return faltas;
}

qint64 IncluiOrigem(int situacao, const Linha& linha)
{
    const TabelaAnexo& t = tabela(situacao);
    const Linha v = doBimestre(linha);
    const qint64 id = ProximoCodigoGravacao(t.nome, t.campo());
    switch (situacao) {
    case SituacaoVeiculo::Locacao: confere(InsereLocacao(locacao(v, id))); break;
    case SituacaoVeiculo::Cessao: confere(InsereCessao(cessao(v, id))); break;
    default: confere(InsereAquisicao(aquisicao(v, id))); break;
    }
    return id;
}

void AtualizaOrigem(int situacao, const Linha& v)
{
    const qint64 id = at(v, ColOrigem::Id).toLongLong();
    switch (situacao) {
    case SituacaoVeiculo::Locacao: confere(AtualizaLocacao(locacao(v, id))); break;
    case SituacaoVeiculo::Cessao: confere(AtualizaCessao(cessao(v, id))); break;
    default: confere(AtualizaAquisicao(aquisicao(v, id))); break;
    }
}

void ExcluiOrigem(int situacao, qint64 id)
{
    switch (situacao) {
    case SituacaoVeiculo::Locacao: confere(ExcluiLocacao(id)); break;
    case SituacaoVeiculo::Cessao: confere(ExcluiCessao(id)); break;
    default: confere(ExcluiAquisicao(id)); break;
    }
}

QString PendenciaOrigem(const Banco& banco, int situacao, const Linha& v)
{
    const qint64 id = at(v, ColOrigem::Id).toLongLong();
    if (id == 0) return {};
    if (!OrigemTemVeiculos(banco, situacao, id)) return {};
    switch (situacao) {
    case SituacaoVeiculo::Locacao:
        return QStringLiteral("Existem Veículos referentes a Locação : ") + texto(at(v, ColOrigem::Bim));
    case SituacaoVeiculo::Cessao:
        return QStringLiteral("Existem Veículos referentes a Cessão : ") + texto(at(v, ColOrigem::Bim));
    default:
        return QStringLiteral("Existem Veículos referentes a Aquisição : ") + texto(at(v, ColOrigem::Processo));
    }
}

ResultadoCopiaAnexo28 CopiaBimestreAnterior(int situacao)
{
    switch (situacao) {
    case SituacaoVeiculo::Locacao: return ImportaLocacoesBimestreAnterior();
    case SituacaoVeiculo::Cessao: return ImportaCessoesBimestreAnterior();
    default: return ImportaAquisicoesBimestreAnterior();
    }
}

QString AvisoCopia(const ResultadoCopiaAnexo28& r)
{
    if (!r.ok || r.origensJaExistentes == 0) return {};
    return QStringLiteral("%1 processo(s) do bimestre anterior já consta(m) neste bimestre e não foi(ram) "
                          "copiado(s) novamente.")
        .arg(r.origensJaExistentes);
}

DocumentoDigitado ConfereDocumento(const QString& digitado)
{
    QString t = digitado;
    if (t.size() == 14) {
        if (ValidaCNPJ(t).isEmpty()) return {QStringLiteral("Informe o CNPJ Correto."), digitado};
        return {{}, FormataCPFCNPJ(t, true)};
    }
    if (t.size() == 11) {
        if (!ValidaCPF(t)) return {QStringLiteral("Informe o CPF Correto."), digitado};
        return {{}, FormataCPFCNPJ(t, true)};
    }
    return {QStringLiteral("Número de Caracteres insuficiente para determinar se é CPF ou CNPJ."), digitado};
}

QString DocumentoParaDigitar(const QString& mostrado)
{
    const QString digitos = FormataCPFCNPJ(mostrado, false);
    return digitos.isEmpty() ? mostrado : digitos;
}

QList<Linha> Veiculos(const Banco& banco, int situacao, qint64 idOrigem, const QString& bimReferencia)
{
    if (situacao == 0 || idOrigem == 0) return {};
    // The vehicle's columns as the grid shows them, each code followed by its description.
    static const QString sql = [] {
        const QList<Descricao28::CodigoVeiculo>& codigos = Descricao28::Codigos();
        QStringList juncoes;
        QStringList descricoes;
        for (int i = 0; i < codigos.size(); ++i) {
            const Descricao28::CodigoVeiculo& c = codigos.at(i);
            const QString apelido = QStringLiteral("c%1").arg(i);
            juncoes << QStringLiteral("INNER JOIN %1 %2 ON %2.%3 = v.%4").arg(c.tabela, apelido, c.chave, c.colunaVeiculo);
            descricoes << apelido + QLatin1Char('.') + c.descricao;
        }
        return ComNomesAnexo28(
                   QStringLiteral("SELECT v.{idVeiculo}, v.{idOrigem}, v.{periodo}, v.{situacao}, v.{processoOrigem}, "
                                  "v.{idEspecie}, ")) +
               descricoes.at(0) + ComNomesAnexo28(QStringLiteral(", v.{idTipo}, ")) + descricoes.at(1) +
               ComNomesAnexo28(QStringLiteral(", v.{idMarcaModelo}, ")) + descricoes.at(2) +
               ComNomesAnexo28(QStringLiteral(", v.{anoFabricacao}, v.{placa}, v.{renavam}, v.{idCombustivel}, ")) +
               descricoes.at(3) + ComNomesAnexo28(QStringLiteral(", v.{tanque}, v.{idCategoria}, ")) + descricoes.at(4) +
               ComNomesAnexo28(QStringLiteral(" FROM {veiculos} v ")) + juncoes.join(QLatin1Char(' ')) +
               ComNomesAnexo28(QStringLiteral(" WHERE v.{periodo} = ? AND v.{situacao} = ? AND v.{idOrigem} = ? "
                                              "ORDER BY v.{idVeiculo}"));
    }();
    Consulta c = banco.consulta(sql, {bimReferencia, situacao, idOrigem});
    QList<Linha> r;
    // Ids and the situation are whole numbers; the rest is text as the grid shows it.
    const QList<ColVeiculo> inteiros{ColVeiculo::Id,          ColVeiculo::Origem,         ColVeiculo::Situacao,
                                     ColVeiculo::CodEspecie,  ColVeiculo::CodTipo,        ColVeiculo::CodMarcaModelo,
                                     ColVeiculo::CodCombustivel, ColVeiculo::CodCategoria};
    for (; !c.eof(); c.proximo()) {
        Linha v;
        for (int i = 0; i < c.colunas(); ++i) {
            const ColVeiculo coluna = ColVeiculo(i + 1);
            const QVariant campo = c.valor(i);
            if (coluna == ColVeiculo::Tanque)
                v << textoLitros(campo);
            else if (inteiros.contains(coluna))
                v << ValorDoCampo(TipoValor::Inteiro, campo);
            else
                v << (campo.isNull() ? QVariant() : QVariant(campo.toString()));
        }
        r.append(v);
    }
    return r;
}

QString CriticaVeiculo(const Linha& linha, bool nova, const OrigemEscolhida& origem)
{
    Linha v = linha;
    if (nova) {
        daOrigem(v, origem);
        v[int(ColVeiculo::Id) - 1] = qint64(ProximoCodigo(Descricao28::Veiculos().nome, Descricao28::Veiculos().campo()));
    }
    return ValidaVeiculoAnexo28(veiculo(v)) ? QString() : Estado().MensagemValidacao;
}

qint64 IncluiVeiculo(Linha& v, const OrigemEscolhida& origem)
{
    daOrigem(v, origem);
    const qint64 id = ProximoCodigoGravacao(Descricao28::Veiculos().nome, Descricao28::Veiculos().campo());
    v[int(ColVeiculo::Id) - 1] = id;
    confere(InsereVeiculo(veiculo(v)));
    return id;
}

void AtualizaVeiculo(const Linha& v)
{
    confere(::AtualizaVeiculo(veiculo(v)));
}

void ExcluiVeiculo(qint64 id)
{
    confere(::ExcluiVeiculo(id));
}

QString TextoSituacao(int situacao)
{
    switch (situacao) {
    case SituacaoVeiculo::Aquisicao: return QStringLiteral("Aquisição");
    case SituacaoVeiculo::Locacao: return QStringLiteral("Locação");
    case SituacaoVeiculo::Cessao: return QStringLiteral("Cessão");
    default: return {};
    }
}

const QList<ListaCodigo>& Listas()
{
    static const QList<ListaCodigo> l = [] {
        const QList<Descricao28::CodigoVeiculo>& c = Descricao28::Codigos();
        const auto lista = [&c](const char* janela, const char* titulo, const char* rotulo, const char* caixa,
                                const char* codigo, const char* descricao, int i, ColVeiculo coluna) {
            return ListaCodigo{QString::fromLatin1(janela), QString::fromUtf8(titulo), QString::fromUtf8(rotulo),
                               QString::fromLatin1(caixa),  QString::fromUtf8(codigo), QString::fromUtf8(descricao),
                               c.at(i),                     coluna};
        };
        return QList<ListaCodigo>{
            lista("frmAnexo28Especie", "Anexo 28 - Espécies de Veículos", "Espécie:", "txtEspecie", "idEspecie",
                  "Espécie", 0, ColVeiculo::CodEspecie),
            lista("frmAnexo28TipoVeiculo", "Anexo 28I - Tipo de Veículos", "Tipo Veículo:", "txtTipoVeiculo",
                  "Cód. Tipo Veículo", "Tipo Veículo", 1, ColVeiculo::CodTipo),
            lista("frmAnexo28MarcaModelo", "Anexo 28 - Marca/Modelo de Veículos", "Marca/Modelo:",
                  "txtMarcaModelo", "Cód. Marca/Modelo", "Marca/Modelo", 2, ColVeiculo::CodMarcaModelo),
            lista("frmAnexo28Combustivel", "Anexo 28 - Combustíveis de Veículos", "Combustível:",
                  "txtCombustivel", "Cód. Combustível", "Combustível", 3, ColVeiculo::CodCombustivel),
            lista("frmAnexo28Categoria", "Anexo 28 - Categorias de Veículos", "Categoria:", "txtCategoria",
                  "Cód. Categoria", "Categoria", 4, ColVeiculo::CodCategoria),
        };
    }();
    return l;
}

const ListaCodigo* ListaDaColuna(int coluna)
{
    for (const ListaCodigo& l : Listas())
        if (int(l.coluna) == coluna) return &l;
    return nullptr;
}

Consulta ConsultaCodigos(const Banco& banco, const ListaCodigo& lista, const QString& texto)
{
    const Descricao28::CodigoVeiculo& t = lista.tabela;
    QString sql = QStringLiteral("SELECT %1, %2 FROM %3")
                      .arg(Identificador(t.chave), Identificador(t.descricao), Identificador(t.tabela));
    QVariantList p;
    const QString procurado = texto.trimmed();
    if (!procurado.isEmpty()) {
        sql += QStringLiteral(" WHERE %1 LIKE ? ESCAPE '\\'").arg(Identificador(t.descricao));
        p << PadraoContem(procurado);
    }
    return banco.consulta(sql + QStringLiteral(" ORDER BY ") + Identificador(t.chave), p);
}

} // namespace Anexo28
