// The framework's abstract gameplay: a base a game could derive its play
// from. This game plays through its scenes instead; nothing constructs or
// derives from it.
#pragma once

namespace VEX_GF {

class G_GAMEPLAY {
public:
  virtual ~G_GAMEPLAY() = default;
  virtual void operation_1() = 0;
  virtual void operation_2() = 0;
  virtual void operation_3() = 0;
  virtual void operation_4() = 0;
  virtual void operation_5() = 0;
  virtual void operation_6() = 0;
  virtual void operation_7() = 0;
  virtual void operation_8() = 0;
  virtual void operation_9() = 0;
  virtual void operation_10() = 0;
  virtual void operation_11() = 0;
  virtual void operation_12() = 0;
  virtual void operation_13() = 0;
  virtual void operation_14() = 0;

  bool flag_one = false;
  bool flag_two = false;
};

} // namespace VEX_GF
