#pragma once
// Generators are plain functions with typed by-reference parameters, registered by name. The
// sub-code table names them in its steps with the record's fields as arguments; the registry binds
// each argument to the field (by reference) or to a constant (by value) once, when the table is
// built, so a wrong argument list is found at start-up rather than in a pupil's lesson.
#include <functional>
#include <limits>
#include <tuple>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/ProblemRecord.h"

namespace ard {

// One argument of a table step as written: a field (passed by reference, or by its current
// value when the generator takes a value), a number or a text.
struct GenArg {
  const FieldPtr* field = nullptr;
  double number = 0;
  std::string text;
  bool isText = false;
  // The field's current value is passed even where the generator takes a reference, so that the
  // generator cannot change it ("value of X" in a table step).
  bool byValue = false;
};

// Calls the generator on the record with arguments already checked.
using BoundCall = std::function<void(ProblemRecord&, std::span<const GenArg>)>;

struct GeneratorInfo {
  std::string name;
  size_t arity = 0;
  // Empty when the arguments fit the parameters, else why they do not.
  std::function<std::string(std::span<const GenArg>)> check;
  BoundCall call;
};

void RegisterGeneratorInfo(GeneratorInfo info);
const GeneratorInfo* FindGenerator(std::string_view name);
// Makes `alias` call the generator registered as `target`, when `alias` is not registered itself
// and `target` is. True when the alias now stands.
bool RegisterGeneratorAlias(std::string_view alias, std::string_view target);
// Removes a registration (tests that stand in a generator of their own). Tables that bound the
// generator must be compiled again.
void UnregisterGenerator(std::string_view name);
std::vector<std::string> RegisteredGeneratorNames();

namespace detail {

template <class T>
constexpr bool kIsNumber = std::is_arithmetic_v<T>;

// Reads a field as a number, whatever its width.
inline bool FieldNumber(const ProblemRecord& rec, const FieldPtr& f, double& out) {
  return std::visit(
      [&](auto mp) -> bool {
        using M = std::remove_cvref_t<decltype(rec.*mp)>;
        if constexpr (std::is_arithmetic_v<M>) {
          out = static_cast<double>(rec.*mp);
          return true;
        } else {
          return false;
        }
      },
      f);
}

template <class P>
std::string CheckArg(const GenArg& a) {
  using T = std::remove_cvref_t<P>;
  constexpr bool byRef = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
  if constexpr (byRef) {
    if (!a.field) return "expects a field";
    bool ok = std::visit(
        [](auto mp) {
          using M = std::remove_cvref_t<decltype(std::declval<ProblemRecord&>().*mp)>;
          if constexpr (std::is_same_v<M, T>) return true;
          else if constexpr (kIsNumber<M> && kIsNumber<T>) return true;  // copied in and out
          else return false;
        },
        *a.field);
    return ok ? "" : "field of another type";
  } else if constexpr (kIsNumber<T>) {
    if (a.isText) return "expects a number";
    if constexpr (std::is_integral_v<T>) {
      if (!a.field && (a.number < static_cast<double>(std::numeric_limits<T>::min()) ||
                       a.number > static_cast<double>(std::numeric_limits<T>::max())))
        return "constant out of the parameter's range";
    }
    if (a.field) {
      bool ok = std::visit(
          [](auto mp) {
            using M = std::remove_cvref_t<decltype(std::declval<ProblemRecord&>().*mp)>;
            return kIsNumber<M>;
          },
          *a.field);
      return ok ? "" : "field is not a number";
    }
    return "";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return a.isText ? "" : "expects a text";
  } else {
    return "unsupported parameter type";
  }
}

template <class P>
struct ArgHolder {
  using T = std::remove_cvref_t<P>;
  static constexpr bool byRef = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
  ProblemRecord& rec;
  const GenArg& a;
  T temp{};
  T* target = nullptr;

  explicit ArgHolder(std::pair<ProblemRecord*, const GenArg*> p) : rec(*p.first), a(*p.second) {
    if constexpr (byRef) {
      if (a.byValue) {
        FieldValue(temp);
        target = &temp;
        return;
      }
      std::visit(
          [&](auto mp) {
            using M = std::remove_cvref_t<decltype(rec.*mp)>;
            if constexpr (std::is_same_v<M, T>) target = &(rec.*mp);
            else if constexpr (kIsNumber<M> && kIsNumber<T>) temp = static_cast<T>(rec.*mp);
          },
          *a.field);
      if (!target) target = &temp;
    } else if constexpr (kIsNumber<T>) {
      double v = a.number;
      if (a.field) FieldNumber(rec, *a.field, v);
      temp = static_cast<T>(v);
      target = &temp;
    } else {
      temp = a.text;
      target = &temp;
    }
  }
  ~ArgHolder() {
    if constexpr (byRef && kIsNumber<T>) {
      if (target == &temp && !a.byValue)
        std::visit(
            [&](auto mp) {
              using M = std::remove_cvref_t<decltype(rec.*mp)>;
              if constexpr (kIsNumber<M>) rec.*mp = static_cast<M>(temp);
            },
            *a.field);
    }
  }
  // A copy of the field for a by-value argument (numbers convert, other types copy as they are).
  void FieldValue(T& out) {
    std::visit(
        [&](auto mp) {
          using M = std::remove_cvref_t<decltype(rec.*mp)>;
          if constexpr (std::is_same_v<M, T>) out = rec.*mp;
          else if constexpr (kIsNumber<M> && kIsNumber<T>) out = static_cast<T>(rec.*mp);
        },
        *a.field);
  }
  ArgHolder(const ArgHolder&) = delete;
  ArgHolder& operator=(const ArgHolder&) = delete;
  T& get() { return *target; }
};

template <class... P, size_t... I>
void Invoke(void (*fn)(P...), ProblemRecord& rec, std::span<const GenArg> args, std::index_sequence<I...>) {
    // Holders refer to themselves, so they are built in place and never moved.
  std::tuple<ArgHolder<P>...> holders(std::make_pair(&rec, &args[I])...);
  fn(std::get<I>(holders).get()...);
}

}  // namespace detail

template <class... P>
void RegisterGenerator(std::string_view name, void (*fn)(P...)) {
  GeneratorInfo info;
  info.name = std::string(name);
  info.arity = sizeof...(P);
  info.check = [](std::span<const GenArg> args) -> std::string {
    if (args.size() != sizeof...(P))
      return "takes " + std::to_string(sizeof...(P)) + " arguments, given " + std::to_string(args.size());
    std::string errors;
    size_t i = 0;
    ((errors += [&] {
        std::string e = detail::CheckArg<P>(args[i]);
        std::string r = e.empty() ? "" : "argument " + std::to_string(i + 1) + ": " + e + "; ";
        ++i;
        return r;
      }()),
     ...);
    return errors;
  };
  info.call = [fn](ProblemRecord& rec, std::span<const GenArg> args) {
    detail::Invoke(fn, rec, args, std::index_sequence_for<P...>{});
  };
  RegisterGeneratorInfo(std::move(info));
}

}  // namespace ard

// Registers a generator under its own name, as the family registrations do.
#define ARD_REGISTER(name) ::ard::RegisterGenerator(#name, &name)
